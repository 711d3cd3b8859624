// A steady frame of the main scene while a level plays: the real game started headless over its
// content (simulated ads that fill, so their preloading has ended; manual clocks), a level's
// looping cutscene running (its bubble line shown and hidden by its markers every 2 s), a
// transition covering the screen and a second character speaking in a bubble that follows it.
// One iteration is one frame. Counters: allocs_per_frame = heap allocations per frame on average,
// alloc_frames = the share of frames that allocate at all (the frames of the loop's markers).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "allocation_counter.hpp"
#include "app/frame_runner.hpp"
#include "app/game_start.hpp"
#include "bench/quiet_main.hpp"
#include "framework/di/di_extensions.hpp"
#include "game_screens/flow/level/level_cutscene_view.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/states/evaluate_next_action_state.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/flow/states/level_gameplay_state.hpp"
#include "game_screens/overlay/i_dialog_system.hpp"
#include "game_screens/transition/i_transition_manager.hpp"
#include "game_screens/transition/simple_transition_presenter.hpp"
#include "platform/engine/engine.hpp"
#include "platform/storage/testing/temp_dir.hpp"

namespace {

using game_screens::flow::GameStateMachine;

class MainScene {
 public:
  MainScene() : host_(Options(data_)) {
    app::StartGame(host_, {clock_, monotonic_});
    if (!RunUntil([&] { return host_.GetEngine().Scenes().ActiveScene().Name() == "1.MainScene"; }))
      throw std::runtime_error("the main scene never became active");
    Frame();  // the scene's scope starts
  }
  ~MainScene() { host_.Quit(); }

  // One frame of 1/60 s on every clock, after the work of other threads has come back.
  void Frame() {
    clock_->Advance(platform::TimeSpan::FromMilliseconds(1000.0 / 60));
    monotonic_->Advance(16);
    host_.Loop().WaitForOutsideWork(app::kHeadlessWorkWait);
    host_.Loop().Step(1.0 / 60);
  }
  template <class Done>
  bool RunUntil(Done done, int frames = 1200) {
    for (int i = 0; i < frames && !done(); ++i) Frame();
    return done();
  }

 private:
  static app::LaunchOptions Options(const platform::storage::TempDir& data) {
    app::LaunchOptions options;
    options.headless = true;
    options.ads = platform::sdk::AdsMode::Fill;
    options.dataDir = data.Path();
    options.contentDir = BRAMBLET_CONTENT_DIR;
    return options;
  }

  platform::storage::TempDir data_;
  app::PlatformHost host_;
  std::shared_ptr<platform::ManualSystemClock> clock_ =
      std::make_shared<platform::ManualSystemClock>();
  std::shared_ptr<platform::ManualMonotonicClock> monotonic_ =
      std::make_shared<platform::ManualMonotonicClock>();
};

void BM_MainSceneCutsceneFrame(benchmark::State& state) {
  MainScene scene;
  auto container = framework::DIExtensions::GetCurrentContainer();
  auto machine = container->Resolve<GameStateMachine>();
  machine->TransitionTo<game_screens::flow::LevelGameplayState>();
  const bool looping = scene.RunUntil([&] {
    return dynamic_cast<game_screens::flow::EvaluateNextActionState*>(machine->CurrentState());
  });
  auto* level = container->Resolve<game_screens::flow::LevelManager>()->CurrentCutsceneView();
  if (!looping || level == nullptr) {
    state.SkipWithError("the level's loop never started");
    return;
  }
  auto shown = container->Resolve<game_screens::transition::ITransitionManager>()
                   ->ShowTransition<game_screens::transition::SimpleTransitionPresenter>();
  scene.RunUntil([&] { return shown.IsCompleted(); });
  platform::Transform* head = level->GetTransform().Find("Characters/Grandpa/Head");
  container->Resolve<game_screens::overlay::IDialogSystem>()->ShowDialog(
      "Grandpa", "Grandpa", "Look at that!", &head->GetGameObject(), true);
  for (int i = 0; i < 240; ++i) scene.Frame();  // two loops of the cutscene

  std::uint64_t allocations = 0, allocatingFrames = 0, frames = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::Allocations();
    scene.Frame();
    const std::uint64_t made = bench::Allocations() - before;
    allocations += made;
    allocatingFrames += made > 0;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["alloc_frames"] = static_cast<double>(allocatingFrames) / frames;
}
BENCHMARK(BM_MainSceneCutsceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithQuietConsole(argc, argv); }
