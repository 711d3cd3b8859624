#pragma once

#include "platform/core/frame_loop.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"

namespace platform::media {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// A particle effect as a timed object: it emits for its duration (forever when looping), and
// its particles live on for their lifetime after the last emission. Nothing is simulated or
// drawn. Runs on scaled game time unless set to unscaled. The calls that take `withChildren`
// apply to the effects on the objects below too.
class ParticleSystem : public Component {
 public:
  double Duration() const noexcept { return duration; }
  void SetDuration(double seconds) noexcept { duration = seconds; }
  bool Looping() const noexcept { return looping; }
  void SetLooping(bool value) noexcept { looping = value; }
  double StartLifetime() const noexcept { return startLifetime; }
  void SetStartLifetime(double seconds) noexcept { startLifetime = seconds; }
  bool PlayOnAwake() const noexcept { return playOnAwake; }
  void SetPlayOnAwake(bool play) noexcept { playOnAwake = play; }
  bool UseUnscaledTime() const noexcept { return useUnscaledTime; }
  void SetUseUnscaledTime(bool unscaled) noexcept { useUnscaledTime = unscaled; }

  // Starts emitting from time 0 (a playing effect carries on).
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  // Removes the particles alive now.
  void Clear(bool withChildren = true);

  // From Play until stopped, or until a non-looping effect has emitted and its particles died.
  bool IsPlaying() const noexcept { return playing_; }
  bool IsEmitting() const noexcept { return emitting_; }
  // Emitting, or particles still alive.
  bool IsAlive() const noexcept { return emitting_ || particlesLeft_ > 0; }
  double Time() const noexcept { return time_; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  template <class F>
  void ForEach(bool withChildren, const F& apply);

  friend constexpr auto PlatformReflectFields(ReflectTag<ParticleSystem>);

  // Serialized.
  double duration = 5;
  bool looping = true;
  double startLifetime = 5;
  bool playOnAwake = true;
  bool useUnscaledTime = false;

  FrameLoop* loop_ = nullptr;

  bool playing_ = false;
  bool emitting_ = false;
  double time_ = 0;
  double particlesLeft_ = 0;  // how long the youngest particle lives on
};

REFLECT(ParticleSystem, duration, looping, startLifetime, playOnAwake, useUnscaledTime);

}  // namespace platform::media
