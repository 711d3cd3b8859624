/*
 * Connects the engine's sound calls to a mixer that two threads share. Game calls change the mixer
 * inside a DeviceLock, while SDL's audio thread pulls samples out through Callback. Play loads and
 * converts a clip before it takes the lock, so reading a file does not hold up the sound already
 * playing. The clip cache needs no lock because Callback does not touch it.
 */
#include "platform/desktop/sdl_audio_output.hpp"

#include <SDL2/SDL.h>

#include <cstring>
#include <span>
#include <string>

#include "platform/core/console.hpp"
#include "platform/media/audio/audio_clip.hpp"
#include "platform/media/audio/audio_source.hpp"

namespace platform::desktop {
namespace {

constexpr int kRate = 48000;
constexpr int kChannels = 2;

// Holds the device's lock for a scope, so the mixer is not touched while it mixes.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

std::shared_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
  auto fail = [] {
    Console::Log(std::string("Bramblet: no audio device opens (") + SDL_GetError() +
                 "); the game runs without sound");
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail();
  // The object comes before the device because the callback needs its address. Device 0 marks it
  // as not open: if opening fails, the destructor does nothing and the subsystem is quit once,
  // below.
  std::shared_ptr<SdlAudioOutput> output(new SdlAudioOutput(0, kRate));
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kChannels;
  // Counted in frames, not floats: 1024 at 48000 Hz is about 21 ms of sound per callback.
  wanted.samples = 1024;
  wanted.callback = &SdlAudioOutput::Callback;
  wanted.userdata = output.get();
  // No changes allowed: SDL converts to the device, the mixer's format stays fixed.
  output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (output->device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail();
  }
  // SDL opens a device paused, so the callback first runs after this call, when device_ is already
  // set.
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

SdlAudioOutput::SdlAudioOutput(std::uint32_t device, int rate) : device_(device), rate_(rate) {}

SdlAudioOutput::~SdlAudioOutput() {
  if (device_ != 0) {
    // Closing stops the callback while mixer_ still exists; members are destroyed after this body.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  // SDL counts bytes, the mixer floats: 1024 stereo frames arrive as 8192 bytes and become 2048
  // floats.
  std::span<float> out(reinterpret_cast<float*>(stream),
                       static_cast<std::size_t>(bytes) / sizeof(float));
  output->mixer_.Mix(out);
}

std::shared_ptr<const PcmClip> SdlAudioOutput::Load(const std::filesystem::path& file) {
  if (auto it = clips_.find(file); it != clips_.end()) return it->second;
  std::shared_ptr<PcmClip> clip;
  SDL_AudioSpec wavFormat{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(file.c_str(), &wavFormat, &buffer, &length)) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS,
                          kChannels, rate_) >= 0) {
      // The conversion works in place and can grow the data, so the buffer gets room for the
      // largest step. 1000 bytes of 16-bit mono at 48000 Hz, for example, end as 4000 bytes of
      // float stereo.
      std::vector<Uint8> work(static_cast<std::size_t>(length) *
                              static_cast<std::size_t>(cvt.len_mult));
      std::memcpy(work.data(), buffer, length);
      cvt.buf = work.data();
      cvt.len = static_cast<int>(length);
      if (SDL_ConvertAudio(&cvt) == 0) {
        clip = std::make_shared<PcmClip>();
        // len_cvt is the converted length in bytes, which may be less than the buffer holds.
        clip->samples.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
        std::memcpy(clip->samples.data(), work.data(), clip->samples.size() * sizeof(float));
      }
    }
    SDL_FreeWAV(buffer);
  }
  if (!clip) {
    Console::LogWarning("Bramblet: the sound " + file.string() + " cannot be played (" +
                        SDL_GetError() + ")");
  }
  // A failure is stored too, as null, so a bad file is read and warned about once.
  clips_.emplace(file, clip);
  return clip;
}

void SdlAudioOutput::Play(const media::AudioSource& source, const media::AudioClip& clip, bool loop,
                          float volumeScale, bool oneShot) {
  if (!clip.File()) return;
  std::shared_ptr<const PcmClip> pcm = Load(*clip.File());
  // Taken after Load, to keep decoding outside the lock. The source's address is the key by which
  // the later calls find its sound.
  DeviceLock lock(device_);
  mixer_.Play(&source, std::move(pcm), loop, source.Volume(), volumeScale, oneShot);
}

void SdlAudioOutput::Stop(const media::AudioSource& source) {
  DeviceLock lock(device_);
  mixer_.Stop(&source);
}

void SdlAudioOutput::SetPaused(const media::AudioSource& source, bool paused) {
  DeviceLock lock(device_);
  mixer_.SetPaused(&source, paused);
}

void SdlAudioOutput::SetVolume(const media::AudioSource& source, float volume) {
  DeviceLock lock(device_);
  mixer_.SetVolume(&source, volume);
}

void SdlAudioOutput::SetGlobalPause(bool paused) {
  DeviceLock lock(device_);
  mixer_.SetGlobalPause(paused);
}

}  // namespace platform::desktop
