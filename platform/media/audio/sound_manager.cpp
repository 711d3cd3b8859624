/*
 * Keeps one entry for each managed source and derives the source's volume from it. The play
 * methods fill the entry, set the volume and start the source; a per-frame Tick then advances
 * fades and lets go of entries that are finished. Stopping with a fade only rewrites the entry,
 * and Tick does the actual stop later. Sources are held through Ref, so each use first checks that
 * the source still exists.
 */
#include "platform/media/audio/sound_manager.hpp"

#include <algorithm>

namespace platform::media {

float SoundManager::Entry::Fade() const noexcept {
  // The first test also keeps the division below away from a zero fade time. Halfway through a
  // fade from 1 to 0 the result is 0.5.
  if (fadeTime <= 0 || fadeElapsed >= fadeTime) return fadeTo;
  return fadeFrom + (fadeTo - fadeFrom) * static_cast<float>(fadeElapsed / fadeTime);
}

SoundManager::SoundManager(FrameLoop& loop) : loop_(loop) {
  system_ = loop_.AddSystem(FramePhase::Update, [this] { Tick(); });
}

// The system's callback captures this, so it must not outlive the manager.
SoundManager::~SoundManager() { loop_.RemoveSystem(system_); }

void SoundManager::SetSoundVolume(float volume) {
  volumes_[0] = std::clamp(volume, 0.0f, 1.0f);
  ApplyAll();
}

void SoundManager::SetMusicVolume(float volume) {
  volumes_[1] = std::clamp(volume, 0.0f, 1.0f);
  ApplyAll();
}

SoundManager::Entry& SoundManager::Manage(AudioSource& source, SoundCategory category, bool loop,
                                          float scale) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.source == &source; });
  // A source already managed has its entry reset whole, so an earlier fade-out cannot go on to
  // stop the new sound.
  Entry& entry = it != entries_.end() ? (*it = Entry{}) : entries_.emplace_back();
  entry.source = &source;
  entry.category = category;
  entry.loop = loop;
  entry.scale = std::clamp(scale, 0.0f, 1.0f);
  return entry;
}

void SoundManager::PlayOneShot(AudioSource& source, float volumeScale, SoundCategory category) {
  Entry& entry = Manage(source, category, false, volumeScale);
  // The volume is set before playback starts, so the sound does not begin at the source's old
  // level.
  Apply(entry);
  source.SetLoop(false);
  // The scale is already in the source's volume; passing it here too would apply it twice.
  source.PlayOneShot(source.Clip());
}

void SoundManager::PlayLoop(AudioSource& source, float volumeScale, double fadeInSeconds,
                            SoundCategory category) {
  Entry& entry = Manage(source, category, true, volumeScale);
  if (fadeInSeconds > 0) {
    entry.fadeFrom = 0;
    entry.fadeTime = fadeInSeconds;
  }
  Apply(entry);
  source.SetLoop(true);
  source.Play();
}

void SoundManager::Stop(AudioSource& source, double fadeOutSeconds) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.source == &source; });
  if (it == entries_.end()) return;
  if (fadeOutSeconds > 0) {
    // The current level is taken first, since Fade reads the fields overwritten next. Stopping
    // halfway through a fade-in thus fades from 0.5 rather than jumping to 1.
    it->fadeFrom = it->Fade();
    it->fadeTo = 0;
    it->fadeTime = fadeOutSeconds;
    it->fadeElapsed = 0;
    it->stopWhenFaded = true;
    return;
  }
  source.Stop();
  entries_.erase(it);
}

void SoundManager::StopAllLoops() { StopWhere(true); }
void SoundManager::StopAllOneShots() { StopWhere(false); }

void SoundManager::StopWhere(bool loops) {
  std::erase_if(entries_, [&](Entry& entry) {
    if (entry.loop != loops) return false;
    if (AudioSource* source = entry.source.Get()) source->Stop();
    return true;
  });
}

void SoundManager::PauseAll() {
  paused_ = true;
  for (Entry& entry : entries_) {
    if (AudioSource* source = entry.source.Get()) source->Pause();
  }
}

void SoundManager::ResumeAll() {
  paused_ = false;
  for (Entry& entry : entries_) {
    if (AudioSource* source = entry.source.Get()) source->UnPause();
  }
}

void SoundManager::Apply(Entry& entry) const {
  if (AudioSource* source = entry.source.Get()) {
    // The category doubles as the index: Sound is 0 and Music is 1, matching the two setters.
    source->SetVolume(volumes_[static_cast<int>(entry.category)] * entry.scale * entry.Fade());
  }
}

void SoundManager::ApplyAll() {
  for (Entry& entry : entries_) Apply(entry);
}

void SoundManager::Tick() {
  if (entries_.empty()) return;
  const double delta = loop_.UnscaledDeltaTime();
  std::erase_if(entries_, [&](Entry& entry) {
    AudioSource* source = entry.source.Get();
    if (!source) return true;
    // This comes before the IsPlaying test because a paused source reports false there, and its
    // one-shot would be dropped.
    if (paused_) return false;
    if (!entry.loop && !source->IsPlaying()) return true;  // the one-shot ended
    if (entry.fadeTime > 0 && entry.fadeElapsed < entry.fadeTime) {
      entry.fadeElapsed += delta;
      Apply(entry);
      if (entry.stopWhenFaded && entry.fadeElapsed >= entry.fadeTime) {
        source->Stop();
        return true;
      }
    }
    return false;
  });
}

}  // namespace platform::media
