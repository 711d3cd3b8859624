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
    s.particlesLeft_ = s.lifetime_;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& s) {
    s.playing_ = s.emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.particlesLeft_ = 0;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren,
          [](ParticleSystem& s) { s.particlesLeft_ = s.emitting_ ? s.lifetime_ : 0; });
}

void ParticleSystem::Awake() { loop_ = &GetGameObject().GetEngine().Loop(); }

void ParticleSystem::OnEnable() {
  if (playOnAwake_) Play(false);
}

void ParticleSystem::Update() {
  if (!playing_ && particlesLeft_ <= 0) return;
  const double delta = unscaled_ ? loop_->UnscaledDeltaTime() : loop_->DeltaTime();
  if (emitting_) {
    time_ += delta;
    if (!looping_ && time_ >= duration_) {
      emitting_ = false;
      particlesLeft_ = lifetime_ - (time_ - duration_);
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
