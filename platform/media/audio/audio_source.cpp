/*
 * Keeps the playback clock of a source and mirrors each command to the runtime's audio output, if
 * there is one. The main clip is tracked by a position that counts up, one-shots by seconds left
 * that count down. Update moves both on and decides when they end, so IsPlaying gives the same
 * answers with or without an output. Awake must run before Update, which uses the loop and audio
 * state cached there.
 */
#include "platform/media/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/media/audio/audio_state.hpp"

namespace platform::media {
namespace {

IAudioOutput* OutputOf(const Component& c) { return AudioState::Of(c.GetRuntime()).Output(); }

}  // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (playing_) {
    playing_ = false;
    time_ = 0;
    // The output's Stop ends everything the source plays, so it is held back while one-shots
    // remain.
    if (IAudioOutput* output = OutputOf(*this); output && oneShots_.empty()) output->Stop(*this);
  }
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.0f, 1.0f);
  if (IAudioOutput* output = OutputOf(*this)) output->SetVolume(*this, volume);
}

void AudioSource::Play() {
  if (!clip_) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  if (IAudioOutput* output = OutputOf(*this)) output->Play(*this, *clip_, loop, 1, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) return;
  if (IAudioOutput* output = OutputOf(*this)) {
    output->Play(*this, *clip, false, std::clamp(volumeScale, 0.0f, 1.0f), true);
  }
  // The length is read before the push, because the clip pointer is moved from there.
  const double length = clip->Length();
  oneShots_.push_back({std::move(clip), length});
}

void AudioSource::Stop() {
  // Noted before the state is cleared, so that stopping an idle source sends nothing to the
  // output.
  const bool wasPlaying = playing_ || !oneShots_.empty();
  playing_ = false;
  paused_ = false;
  time_ = 0;
  oneShots_.clear();
  if (IAudioOutput* output = OutputOf(*this); output && wasPlaying) output->Stop(*this);
}

void AudioSource::Pause() {
  if (paused_ || (!playing_ && oneShots_.empty())) return;
  paused_ = true;
  if (IAudioOutput* output = OutputOf(*this)) output->SetPaused(*this, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (IAudioOutput* output = OutputOf(*this)) output->SetPaused(*this, false);
}

void AudioSource::Awake() {
  frameLoop_ = &GetGameObject().GetEngine().Loop();
  audio_ = &AudioState::Of(GetRuntime());
}

void AudioSource::Update() {
  if (paused_ || audio_->Paused() || (!playing_ && oneShots_.empty())) return;
  const double delta = frameLoop_->UnscaledDeltaTime();
  if (playing_) {
    const double length = clip_->Length();
    time_ += delta;
    if (time_ >= length) {
      // A loop keeps the overshoot: 0.75 s into a 0.5 s clip becomes 0.25. A zero length ends
      // instead, since fmod by 0 gives NaN.
      if (loop && length > 0) {
        time_ = std::fmod(time_, length);
      } else {
        playing_ = false;
        time_ = 0;
      }
    }
  }
  // The predicate also does the countdown: a shot with 1 s left keeps 0.75 after a 0.25 s frame.
  std::erase_if(oneShots_, [&](OneShot& shot) { return (shot.left -= delta) <= 0; });
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace platform::media
