// Opening and closing a cached screen and a popup over it, with intro and outro sequences of zero
// length, on the headless engine: one cycle is open screen, open popup, the frame in which the
// popup's view shows, close popup, close screen. Time and heap allocations per cycle. The console
// is silenced unless BRAMBLET_CONSOLE_LEVEL says otherwise; the views' open and close lines are
// still formatted.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "allocation_counter.hpp"
#include "bench/quiet_main.hpp"
#include "framework/di/lifetime_scope.hpp"
#include "framework/di/scene_scope.hpp"
#include "platform/core/json.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/component_fields_json.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/media/media_components.hpp"
#include "platform/media/sequencer/sequence_asset.hpp"
#include "platform/storage/asset_catalogue.hpp"
#include "platform/ui/ui_components.hpp"
#include "screenflow/presenters/base_popup_presenter.hpp"
#include "screenflow/presenters/base_screen_presenter.hpp"
#include "screenflow/screen_flow_components.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/screens/root_ui_canvas.hpp"
#include "screenflow/testing/screen_flow_project.hpp"
#include "screenflow/views/base_view.hpp"

namespace {

using platform::Json;

class BenchScreenView final : public screenflow::BaseView {};
REFLECT_DERIVED(BenchScreenView, screenflow::BaseView);
class BenchPopupView final : public screenflow::BaseView {};
REFLECT_DERIVED(BenchPopupView, screenflow::BaseView);

class BenchScreen final : public screenflow::BaseScreenPresenter<BenchScreenView> {
 public:
  // The same string is the catalogue key, the key into `templates`, the root object's name and the
  // class of the view component, so a rename has to reach all of them.
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"BenchScreenView"};
  using BaseScreenPresenter::BaseScreenPresenter;
  // There is no data to bind, so the task is complete on return and opening has nothing to wait
  // for here.
  platform::Task<> BindData() override { return platform::CompletedTask(); }
};

class BenchPopup final : public screenflow::BasePopupPresenter<BenchPopupView> {
 public:
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"BenchPopupView"};
  using BasePopupPresenter::BasePopupPresenter;
  platform::Task<> BindData() override { return platform::CompletedTask(); }
};

class Project final : public framework::LifetimeScope {
 public:
  // AddComponent<Project>() passes no arguments, so the registrations reach the scope through this
  // static. It must be set before the scope configures itself: calling an empty std::function
  // throws std::bad_function_call.
  static inline std::function<void(platform::di::ContainerBuilder&)> configure;

 protected:
  void Configure(platform::di::ContainerBuilder& builder) override { configure(builder); }
};

// Adds nothing to SceneScope; it is the concrete type that the engine registers and the scene
// source attaches.
class Scene final : public framework::SceneScope {};

// Describes a view as prefab JSON: a root with the canvas group, the transition and the view
// component, plus two children that play its sequences. `name` serves as both object name and
// component class, so it must be the name of a registered view class.
Json ViewTemplate(const std::string& name) {
  // Both players share the sequence "Zero" and have playOnAwake off, so creating the view does not
  // start them.
  auto player = [](const char* object) {
    return Json{
        {"name", object},
        {"components",
         {{{"class", "Director"},
           {"fields", {{"sequenceKey", "Zero"}, {"wrapMode", 2}, {"playOnAwake", false}}}}}}};
  };
  return {{"name", name},
          {"rect", Json::object()},
          {"components",
           {{{"class", "CanvasGroup"}},
            {{"class", "UIScreenTransition"},
             {"fields", {{"introAnimation", "Intro"}, {"outroAnimation", "Outro"}}}},
            {{"class", name}}}},
          {"children", {player("Intro"), player("Outro")}}};
}

// Builds a small game in memory, with its own catalogue, project scope and scene, then makes both
// presenters before timing starts. The timed loop therefore covers opening and closing alone, not
// loading or construction.
void BM_OpenAndCloseCachedScreenAndPopup(benchmark::State& state) {
  platform::TestLoop loop;
  platform::Engine engine(loop);
  // The templates name components by class string, so the classes are registered before a prefab
  // is built from them.
  platform::ui::RegisterComponents(engine.Components());
  platform::media::RegisterMediaComponents(engine.Components());
  screenflow::RegisterScreenFlowComponents(engine.Components());
  engine.Components().Register<BenchScreenView>();
  engine.Components().Register<BenchPopupView>();
  engine.Components().Register<Scene>();

  const std::map<std::string, Json> templates{{"BenchScreenView", ViewTemplate("BenchScreenView")},
                                              {"BenchPopupView", ViewTemplate("BenchPopupView")}};
  auto loaders = platform::storage::AssetLoaderRegistry::WithDefaults();
  // The catalogue key picks the template, and at() throws for a key that has none. The lambda
  // refers to `engine` and `templates`, which must outlive its use.
  loaders.Register<platform::Prefab>("prefab", [&](const platform::storage::CatalogueEntry& e) {
    return platform::Prefab::FromJson(engine, templates.at(e.Key), e.Key);
  });
  // The sequence is made in memory with duration 0, so intros and outros need no time to pass.
  loaders.Register<platform::media::SequenceAsset>(
      "sequence", [](const platform::storage::CatalogueEntry&) {
        auto sequence = std::make_shared<platform::media::SequenceAsset>();
        sequence->SetDuration(0.0);
        return sequence;
      });
  // The keys match the two view names and the "Zero" that the players ask for. The loaders are
  // moved in, so both custom ones have to be registered before this.
  auto catalogue = std::make_shared<platform::storage::AssetCatalogue>(
      platform::storage::CatalogueIndex::Parse({{"BenchScreenView", {{"type", "prefab"}}},
                                                {"BenchPopupView", {{"type", "prefab"}}},
                                                {"Zero", {{"type", "sequence"}}}},
                                               "/content"),
      std::move(loaders), loop);
  // Set before the Project component is added. It refers to the local `catalogue`, so it is usable
  // only while this function runs.
  Project::configure = [&](platform::di::ContainerBuilder& builder) {
    screenflow::testkit::RegisterScreenFlowProject(builder, catalogue);
  };
  // Stands in for scene content: whatever name is loaded, the scene gets a scope and a root
  // canvas. It has to be in place before LoadSceneAsync.
  engine.Scenes().SetSceneSource([&](const std::string&, platform::Scene& scene) {
    engine.CreateGameObject("SceneScope", scene).AddComponent<Scene>();
    engine.CreateGameObject("UI", scene, platform::TransformKind::Rect)
        .AddComponent<screenflow::RootUICanvas>();
  });
  auto& object = engine.CreateGameObject("ProjectScope");
  // Keeps the project scope, and the container inside it, alive when "Main" is loaded.
  engine.Scenes().DontDestroyOnLoad(object);
  auto& project = object.AddComponent<Project>();
  engine.Scenes().LoadSceneAsync("Main");
  // The load is asynchronous, so the loop gets a frame before the manager is resolved and used.
  loop.Step(1.0 / 60.0);
  auto manager = project.Container()->Resolve<screenflow::IScreenManager>();

  // The presenters and their views are made once, then cached.
  auto screenLoad = manager->GetScreen<BenchScreen>();
  auto popupLoad = manager->GetScreen<BenchPopup>();
  // Both requests are already under way here, so the loop runs until the slower one is done.
  loop.RunUntil([&] { return screenLoad.IsCompleted() && popupLoad.IsCompleted(); });
  const auto screen = screenLoad.Result();
  const auto popup = popupLoad.Result();
  if (!screen || !popup) {
    state.SkipWithError("The presenters could not be made");
    return;
  }

  // Read after the setup, so that what the presenters and views allocated while being made is not
  // counted.
  const std::uint64_t allocationsBefore = bench::Allocations();
  for (auto _ : state) {
    // The tasks are kept rather than awaited; their completion is checked at the end of the cycle.
    auto openScreen = manager->OpenScreen<BenchScreen>();
    auto openPopup = manager->OpenScreen<BenchPopup>();
    loop.Step(1.0 / 60.0);
    // No frame follows the two closes, so each must finish within its own call to pass the check
    // below. The popup goes first, as it lies over the screen.
    auto closePopup = popup->CloseViewAsync();
    auto closeScreen = screen->CloseViewAsync();
    // An unfinished task would carry its work into the next cycle and blur the figures, so the run
    // stops with an error instead.
    if (!openScreen.IsCompleted() || !openPopup.IsCompleted() || !closePopup.IsCompleted() ||
        !closeScreen.IsCompleted()) {
      state.SkipWithError("A cycle did not complete within its frame");
      break;
    }
  }
  // kAvgIterations divides the total by the iterations: 5000 allocations in 1000 cycles would show
  // as 5.
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::Allocations() - allocationsBefore),
                         benchmark::Counter::kAvgIterations);
  // The static outlives this function, so it is cleared before the catalogue reference it holds
  // goes out of scope.
  Project::configure = nullptr;
}
// With a fixed count the library does not search for one by running the function, and its whole
// setup, several times.
BENCHMARK(BM_OpenAndCloseCachedScreenAndPopup)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithQuietConsole(argc, argv); }
