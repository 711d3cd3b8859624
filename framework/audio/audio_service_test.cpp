/*
 * Runs the audio service inside a container with its pool, signal bus, asset service and sound
 * manager, on a test loop that advances 0.1 s per frame. Sounds are started without waiting, then
 * frames are stepped and the pool is inspected: spawned objects are sources in use, pooled ones
 * have been given back. Frame counts are therefore chosen against clip lengths, with a few frames
 * added for loading and spawning.
 */
#include "framework/audio/audio_service.hpp"

#include <gtest/gtest.h>

#include "framework/assets/game_assets.hpp"
#include "framework/data/user_data_loaded_signal.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/media/audio/audio_clip_loader.hpp"
#include "platform/media/audio/global_audio.hpp"
#include "platform/storage/asset_catalogue.hpp"

namespace framework {
namespace {

using platform::media::AudioSource;
using platform::media::GlobalAudio;

// The loop is declared before the engine and the sound manager because both are built from it.
// Setting and sounds are created by their initializers, ahead of the constructor body that
// registers them.
class AudioServiceTest : public ::testing::Test {
 protected:
  AudioServiceTest() {
    auto index =
        platform::storage::CatalogueIndex::Parse({{"AudioSource", {{"type", "prefab"}}},
                                                  {"click", {{"type", "audio"}, {"length", 0.5}}},
                                                  {"rain", {{"type", "audio"}, {"length", 2.0}}},
                                                  {"wind", {{"type", "audio"}, {"length", 2.0}}},
                                                  {"broken", {{"type", "audio"}}}},
                                                 "/content");
    auto loaders = platform::storage::AssetLoaderRegistry::WithDefaults();
    platform::media::RegisterAudioClipLoader(loaders);
    // The pool's template is built in code: a bare object plus the AudioSource that Play looks for
    // on each copy.
    loaders.Register<platform::Prefab>("prefab", [this](const platform::storage::CatalogueEntry&) {
      auto prefab = platform::Prefab::FromJson(engine, {{"name", "AudioSource"}}, "AudioSource");
      prefab->Root().AddComponent<AudioSource>();
      return prefab;
    });
    catalogue = std::make_shared<platform::storage::AssetCatalogue>(std::move(index),
                                                                    std::move(loaders), loop);

    platform::di::ContainerBuilder builder;
    SignalBusKovix::RegisterSignalBus(builder);
    SignalBusKovix::DeclareSignal<UserDataLoadedSignal>(builder);
    builder.RegisterInstance(setting);
    builder.RegisterInstance(std::make_shared<GameAssets>(catalogue)).As<IGameAssets>();
    builder.Register<ObjectPoolManager>(platform::di::Lifetime::Singleton);
    builder.RegisterInstance(std::make_shared<LogService>()).As<ILogService>();
    builder.RegisterInstance(sounds);
    builder.Register<AudioService>(platform::di::Lifetime::Singleton)
        .AsImplementedInterfaces()
        .AsSelf();
    scope = builder.Build();
    audio = scope->Resolve<AudioService>();
    // Called by hand here; it makes the subscription that the volume test depends on.
    audio->Initialize();
    pool = scope->Resolve<ObjectPoolManager>();
  }
  // The global pause is shared beyond one fixture, so it is switched off even if a test stops
  // between pausing and resuming.
  ~AudioServiceTest() override { GlobalAudio::SetPaused(false); }

  // The pool of audio sources, once the first play has made it.
  ObjectPool* Sources() {
    // Stays null until a pool for the template exists, in which case Out and Pooled read 0.
    ObjectPool* found = nullptr;
    for (auto* p : engine.FindObjectsOfType<ObjectPool>(true)) {
      if (p->GetPrefab() && p->GetPrefab()->Name() == "AudioSource") found = p;
    }
    return found;
  }
  std::size_t Out() { return Sources() ? Sources()->SpawnedObjects().size() : 0; }
  std::size_t Pooled() { return Sources() ? Sources()->PooledObjects().size() : 0; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) loop.Step(0.1);
  }

  platform::TestLoop loop;
  platform::Engine engine{loop};
  platform::ConsoleCapture console;
  std::shared_ptr<platform::storage::AssetCatalogue> catalogue;
  std::shared_ptr<SoundSetting> setting = std::make_shared<SoundSetting>();
  std::shared_ptr<platform::media::SoundManager> sounds =
      std::make_shared<platform::media::SoundManager>(loop);
  std::shared_ptr<platform::di::Scope> scope;
  std::shared_ptr<AudioService> audio;
  std::shared_ptr<ObjectPoolManager> pool;
};

TEST_F(AudioServiceTest, OneShotsOfOneClipShareItsLoadAndEachGiveTheirSourceBack) {
  for (int i = 0; i < 3; ++i) audio->PlaySound("click");
  Frames(2);  // loaded, then spawned
  EXPECT_EQ(Out(), 3u);
  EXPECT_EQ(catalogue->ReferenceCount("click"), 1) << "the clip is loaded once";
  EXPECT_EQ(sounds->ManagedCount(), 3);
  for (auto& copy : Sources()->SpawnedObjects()) {
    EXPECT_EQ(copy->GetComponent<AudioSource>()->Clip()->Name(), "click");
  }
  // The click lasts 0.5 s, which is five frames; the sixth leaves room for the recycle.
  Frames(6);
  EXPECT_EQ(Out(), 0u);
  EXPECT_EQ(Pooled(), 3u);
}

TEST_F(AudioServiceTest, ASecondLoopOfANameIsRefusedAndItsSourceGoesBack) {
  // A fade of 0 leaves no ramp, so the volume can be compared with 0.5 after a few frames.
  audio->PlaySound("rain", true, 0.5f, 0);
  audio->PlaySound("rain", true);
  Frames(3);
  EXPECT_TRUE(
      console.Contains("You already played  looping - rain!!!!, do you want to play it again?"));
  // The refused call had already spawned its source before the name was checked: one source is out
  // with the loop, the other is back in the pool.
  EXPECT_EQ(Out(), 1u);
  EXPECT_EQ(Pooled(), 1u);
  AudioSource* source = Sources()->SpawnedObjects()[0]->GetComponent<AudioSource>();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(source->Loop());
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
  // 3 s, longer than the 2 s clip, so a source wrongly returned at the clip's end would show.
  Frames(30);
  EXPECT_EQ(Out(), 1u) << "a loop keeps its source";
}

TEST_F(AudioServiceTest, StopAllSoundGivesTheLoopsBackAndLetsThemStartAgain) {
  audio->PlaySound("rain", true);
  audio->PlaySound("wind", true);
  audio->PlaySound("click");
  Frames(3);
  EXPECT_EQ(Out(), 3u);
  audio->StopAllSound();
  // Both loops are recycled inside StopAllSound, while the click's coroutine is still in its delay
  // and returns its own source later.
  EXPECT_EQ(Out(), 1u) << "the one-shot waits for its clip's length";
  EXPECT_EQ(sounds->ManagedCount(), 0);
  Frames(6);
  EXPECT_EQ(Out(), 0u);

  // Starting the same names again works because StopAllSound emptied the map of looping names.
  audio->PlaySound("rain", true);
  audio->PlaySound("wind", true);
  Frames(3);
  EXPECT_EQ(Out(), 2u);
  EXPECT_FALSE(console.Contains("already played"));
}

TEST_F(AudioServiceTest, ALoopWhoseSourceWentWithItsPoolCanStartAgain) {
  audio->PlaySound("rain", true);
  Frames(3);
  // Takes the pool and its sources away behind the service's back. The name "rain" stays in the
  // map, but with a reference that no longer leads to a source, so the next play is not refused.
  platform::Destroy(&Sources()->GetTransform().Parent()->GetGameObject());  // its scene unloads
  Frames(1);
  audio->PlaySound("rain", true);
  Frames(3);
  EXPECT_FALSE(console.Contains("already played"));
  EXPECT_EQ(Out(), 1u);
  EXPECT_NO_THROW(audio->StopAllSound());
  EXPECT_EQ(Out(), 0u);
}

TEST_F(AudioServiceTest, AOneShotKeepsItsSourceWhileGameTimeStandsStillAndWhileTheClipPlays) {
  audio->PlaySound("rain");  // 2 s long
  Frames(2);
  loop.SetTimeScale(0);
  // The delay counts game time and gains nothing in these frames, while the sound goes on in real
  // time.
  Frames(10);
  EXPECT_EQ(Out(), 1u) << "game time stands still";
  loop.SetTimeScale(4);  // the clip's length passes in game time before it has played
  // Six frames at scale 4 make 2.4 s of game time, past the clip's 2 s. In real time at most 1.8 s
  // have gone by since the start (2 + 10 + 6 frames), so the source is still playing.
  Frames(6);
  EXPECT_EQ(Out(), 1u) << "the clip still plays";
  // Now 24 frames, or 2.4 s of real time, have passed; the clip has ended and the source can go
  // back.
  Frames(6);
  EXPECT_EQ(Out(), 0u);
}

TEST_F(AudioServiceTest, VolumesFollowTheSettingOnceTheRecordsAreLoaded) {
  setting->SoundValue.SetValue(0.3f);
  setting->MusicValue.SetValue(0.6f);
  EXPECT_EQ(sounds->SoundVolume(), 1.0f) << "not before the records are loaded";
  // Both values were set before the signal, so they arrive through the explicit calls in
  // OnUserDataLoaded; the change to 0 afterwards arrives through the subscription.
  scope->Resolve<SignalBus>()->Fire<UserDataLoadedSignal>();
  EXPECT_FLOAT_EQ(sounds->SoundVolume(), 0.3f);
  EXPECT_FLOAT_EQ(sounds->MusicVolume(), 0.6f);
  setting->SoundValue.SetValue(0);
  EXPECT_EQ(sounds->SoundVolume(), 0.0f);

  audio->Dispose();
  setting->MusicValue.SetValue(1);
  EXPECT_FLOAT_EQ(sounds->MusicVolume(), 0.6f) << "disposed: no longer bound";
}

TEST_F(AudioServiceTest, PauseThenResumeLeavesTheGlobalPauseOff) {
  audio->PlaySound("rain", true);
  Frames(3);
  audio->PauseEverything();
  // Two separate states are checked, the global pause and the sound manager's own, since the
  // service switches both.
  EXPECT_TRUE(GlobalAudio::Paused());
  EXPECT_TRUE(sounds->IsPaused());
  audio->ResumeEverything();
  EXPECT_FALSE(GlobalAudio::Paused());
  EXPECT_FALSE(sounds->IsPaused());
}

TEST_F(AudioServiceTest, AClipThatCannotLoadEndsThePlayWithoutASource) {
  audio->PlaySound("broken");
  // Not in the index, so its handle is empty from the start, whereas "broken" is a known entry
  // that has no length.
  audio->PlaySound("nowhere");
  Frames(3);
  // Play throws before it asks the pool for a source, so there is nothing to give back.
  EXPECT_EQ(Out(), 0u);
  EXPECT_FALSE(console.Texts(platform::LogLevel::Error).empty());
  EXPECT_EQ(AudioService::Instance(), audio.get());
}

}  // namespace
}  // namespace framework
