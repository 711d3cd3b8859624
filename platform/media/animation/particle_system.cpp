/*
 * Times an effect with two clocks: time_ runs from Play, and particlesLeft_ holds a full lifetime
 * while emitting, then counts down. Emission ends by duration or by Stop; Update keeps counting
 * down after Stop, so IsAlive can outlast IsPlaying. Awake must store the loop before the first
 * Update.
 */
#include "platform/media/animation/particle_system.hpp"

#include "platform/engine/engine.hpp"

namespace platform::media {

template <class F>
void ParticleSystem::ForEach(bool withChildren, const F& apply) {
  if (!withChildren) {
    apply(*this);
    return;
  }
  for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) {
    apply(*system);
  }
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) {
    if (s.playing_) return;
    s.playing_ = s.emitting_ = true;
    s.time_ = 0;
    s.particlesLeft_ = s.startLifetime;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& s) {
    s.playing_ = s.emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.particlesLeft_ = 0;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  // While emitting, the youngest particle counts as just born, so a full lifetime remains.
  ForEach(withChildren,
          [](ParticleSystem& s) { s.particlesLeft_ = s.emitting_ ? s.startLifetime : 0; });
}

void ParticleSystem::Awake() { loop_ = &GetGameObject().GetEngine().Loop(); }

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
  if (!playing_ && particlesLeft_ <= 0) return;
  const double delta = useUnscaledTime ? loop_->UnscaledDeltaTime() : loop_->DeltaTime();
  if (emitting_) {
    time_ += delta;
    if (!looping && time_ >= duration) {
      emitting_ = false;
      // The overshoot counts against the lifetime: with duration 1, lifetime 0.5 and a step to
      // 1.2, 0.3 s is left.
      particlesLeft_ = startLifetime - (time_ - duration);
    }
    if (emitting_) return;
  } else {
    particlesLeft_ -= delta;
    if (playing_) time_ += delta;
  }
  if (particlesLeft_ <= 0) {
    particlesLeft_ = 0;
    playing_ = false;
  }
}

void ParticleSystem::OnDisable() { Stop(false, ParticleStopBehavior::StopEmittingAndClear); }

}  // namespace platform::media
