#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/ease.hpp"
#include "platform/core/frame_loop.hpp"
#include "platform/core/runtime.hpp"
#include "platform/tween/tween_core.hpp"

namespace platform::tween {

// The running tweens of one runtime, advanced by one update-phase system on its loop. It is the
// runtime's state, made by the first tween and gone with the runtime. A tween starts moving in
// the frame after the one it was created in. Main thread only.
class TweenManager {
 public:
  static TweenManager& Of(FrameLoop& loop);
  // That of Runtime::Current().
  static TweenManager& Current() { return Of(Runtime::Current().Loop()); }
  explicit TweenManager(FrameLoop& loop);  // made by Of
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  FrameLoop& Loop() const noexcept { return loop_; }

  // The ease of tweens made from now on that set none (sequences are linear); OutQuad at first.
  Ease DefaultEase() const noexcept { return defaultEase_; }
  void SetDefaultEase(Ease ease) noexcept { defaultEase_ = ease; }

  // The random source of shakes; seeded with a fixed value, so runs repeat.
  std::mt19937& Random() noexcept { return random_; }
  void SeedRandom(std::uint32_t seed) { random_.seed(seed); }

  // Kills the tweens and sequences bound to `target` (completing them first when asked); returns
  // how many. Nested tweens go with their sequence.
  int Kill(const void* target, bool complete = false);
  int KillAll(bool complete = false);
  // Whether a live tween or sequence (playing or paused) is bound to `target`.
  bool IsTweening(const void* target) const;
  // Live standalone tweens and sequences.
  int ActiveCount() const;

  void Add(std::shared_ptr<detail::TweenCore> tween);

 private:
  void Update();
  template <class F>
  int KillWhere(F&& match, bool complete);

  FrameLoop& loop_;
  FrameLoop::SystemId system_ = 0;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  std::vector<std::shared_ptr<detail::TweenCore>> gone_;
  Ease defaultEase_ = Ease::OutQuad;
  std::mt19937 random_{0x7e3d1u};
};

}  // namespace platform::tween
