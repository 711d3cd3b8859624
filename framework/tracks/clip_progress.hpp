#pragma once

#include "framework/tracks/vorsel_curve.hpp"
#include "platform/core/frame_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/media/sequencer/director.hpp"
#include "platform/media/sequencer/playable.hpp"

namespace framework {

// The frame loop of the engine playing the clip.
inline platform::FrameLoop& FrameLoopOf(const platform::media::Playable& playable) {
  return playable.GetDirector().GetGameObject().GetEngine().Loop();
}

// How far a counter or slider clip is: `curve` for a custom curve; else the clip's local time
// (plus `lead` seconds) over its duration, 1 for a clip without length. Not clamped.
inline double ClipProgress(VorselCurve curveType, float curve,
                           const platform::media::Playable& playable, double lead = 0) {
  if (curveType == VorselCurve::Custom) return curve;
  const double duration = playable.GetDuration();
  return duration > 0 ? (playable.GetTime() + lead) / duration : 1.0;
}

}  // namespace framework
