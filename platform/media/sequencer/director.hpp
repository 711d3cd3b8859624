#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/frame_loop.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/sequencer/director_modes.hpp"
#include "platform/media/sequencer/sequence_asset.hpp"
#include "platform/media/sequencer/sequence_graph.hpp"
#include "platform/messaging/broker.hpp"

namespace platform::media {

// Plays a sequence on a scene object. Play builds the run-time graph (each track's mixer, each
// clip's behaviour) and evaluates it at once at the start time; from the next frame on the
// director advances in its update on the clock of its update mode and evaluates every frame.
// Evaluation allocates nothing.
//
// Time line rules:
// - A marker is delivered when the play head passes it: an evaluation covers (last time, now],
//   and [start, now] right after Play or a jump backwards, so markers at 0 and at the end fire
//   once. A loop delivers (last, end] and then [0, now]; a jump forward passes what it skips.
// - At the end: Hold stays there, Loop wraps, None evaluates the end and stops. A jump made
//   during the last evaluation (a time-machine clip) wins over the stop.
// - Stop of a director that is not playing or paused does nothing and raises nothing. A playing
//   or paused director that stops (Stop, the end under None, disabling or destroying it) pauses
//   its clips, drops its graph, rewinds to 0, then raises `stopped` once, handlers in
//   subscription order; a Stop from inside a handler finds it stopped and does nothing.
// - Play on a director that is not active and enabled does nothing; play-on-awake starts it in
//   its first update after it is enabled (so a component beside it can switch that off when
//   created). A director starts from its current time: 0, unless set before Play.
// Main thread only.
class Director : public Component {
 public:
  Director();
  ~Director() override;

  // The catalogue key of the sequence, as a prefab or scene file names it; whoever builds the
  // object (the instantiation hook) loads it and sets the sequence.
  const std::string& SequenceKey() const noexcept { return sequenceKey; }
  void SetSequenceKey(std::string key) { sequenceKey = std::move(key); }

  const std::shared_ptr<SequenceAsset>& Sequence() const noexcept { return sequence_; }
  // Stops the director first; the bindings set for the old sequence's tracks are dropped (those
  // by track name stay).
  void SetSequence(std::shared_ptr<SequenceAsset> sequence);
  bool HasSequence() const noexcept { return sequence_ != nullptr; }

  // The scene object a track is bound to (a game object or a component), or null: the one set
  // for the track, else the object the file binds to the track's name.
  Object* GetBinding(const Track& track) const;
  void SetBinding(const Track& track, Object* target);
  // By track name; std::invalid_argument when the sequence has no such track.
  void SetBinding(std::string_view trackName, Object* target);

  DirectorWrapMode WrapMode() const noexcept { return wrapMode; }
  void SetWrapMode(DirectorWrapMode mode) noexcept { wrapMode = mode; }
  DirectorUpdateMode UpdateMode() const noexcept { return updateMode; }
  void SetUpdateMode(DirectorUpdateMode mode) noexcept { updateMode = mode; }
  bool PlayOnAwake() const noexcept { return playOnAwake; }
  void SetPlayOnAwake(bool play) noexcept { playOnAwake = play; }

  DirectorState State() const noexcept { return state_; }
  bool IsPlaying() const noexcept { return state_ == DirectorState::Playing; }
  double Time() const noexcept { return time_; }
  // Moves the play head (see the time line rules for markers).
  void SetTime(double time);
  double Duration() const noexcept { return sequence_ ? sequence_->Duration() : 0.0; }

  // Stopped: starts at the current time. Paused: resumes. Playing: nothing.
  void Play();
  void Pause();
  void Resume();
  void Stop();
  // Evaluates at the current time. Playing: as a frame would (markers, end rule), with the
  // frame time being how far the time moved since the last evaluation; this is how a manual
  // director is driven. Stopped or paused: shows the sequence at that time (clips only, no
  // markers, no end rule).
  void Evaluate();

  messaging::Subscription SubscribeStopped(std::function<void(Director&)> handler);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BuildGraph();
  // Pauses the graph's clips and lets it go (kept alive while an evaluation is using it).
  void DropGraph();
  void EvaluatePlaying(double deltaTime);

  friend constexpr auto PlatformReflectFields(ReflectTag<Director>);

  // Serialized.
  std::string sequenceKey;
  DirectorWrapMode wrapMode = DirectorWrapMode::Hold;
  DirectorUpdateMode updateMode = DirectorUpdateMode::GameTime;
  bool playOnAwake = true;
  std::map<std::string, Ref<GameObject>> bindings;  // by track name

  std::shared_ptr<SequenceAsset> sequence_;
  std::vector<std::pair<const Track*, Ref<Object>>> trackBindings_;
  bool autoPlayPending_ = false;

  DirectorState state_ = DirectorState::Stopped;
  double time_ = 0;
  std::int64_t playFrame_ = -1;  // no advance in the frame the director started
  // Where the next evaluation's markers start.
  double markerFrom_ = 0;
  bool markerFromIncluded_ = true;
  // Set by SetTime while an evaluation runs.
  bool timeSetInEvaluation_ = false;

  FrameLoop* loop_ = nullptr;
  std::unique_ptr<SequenceGraph> graph_;
  std::vector<std::unique_ptr<SequenceGraph>> retired_;  // dropped during an evaluation
  int evaluating_ = 0;
  messaging::Broker<Director*> stopped_;
};

REFLECT(Director, sequenceKey, wrapMode, updateMode, playOnAwake, bindings);

}  // namespace platform::media
