#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "framework/assets/game_assets.hpp"
#include "framework/di/di_extensions.hpp"
#include "framework/di/kovix_adapter.hpp"
#include "framework/di/kovix_wrapper.hpp"
#include "framework/di/lifetime_scope.hpp"
#include "framework/di/scene_scope.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/json.hpp"
#include "platform/core/task.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/component_fields_json.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object_tree_reader.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/prefab_loader.hpp"
#include "platform/media/media_components.hpp"
#include "platform/media/sequencer/sequence_loader.hpp"
#include "platform/media/sequencer/sequence_types.hpp"
#include "platform/storage/asset_catalogue.hpp"
#include "platform/ui/core/sprite_loader.hpp"
#include "platform/ui/ui_components.hpp"
#include "screenflow/screen_flow_components.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/screens/root_ui_canvas.hpp"
#include "screenflow/screens/scene_director.hpp"
#include "screenflow/screens/screen_manager_kovix.hpp"
#include "screenflow/signals/popup_hidden_signal.hpp"
#include "screenflow/signals/popup_showed_signal.hpp"
#include "screenflow/signals/screen_close_signal.hpp"
#include "screenflow/signals/screen_self_destroyed_signal.hpp"
#include "screenflow/signals/screen_show_signal.hpp"
#include "screenflow/testing/screen_flow_project.hpp"
#include "screenflow/testing/scripted_view.hpp"

namespace screenflow::testkit {

// The project scope of a test: the framework's per-scope services, the signal bus, a log, the
// asset service over the test's catalogue, the screen manager and what the test adds.
class TestProjectScope final : public framework::LifetimeScope {
 public:
  static inline std::function<void(platform::di::ContainerBuilder&)> configure;

 protected:
  void Configure(platform::di::ContainerBuilder& builder) override { configure(builder); }
};

class TestSceneScope final : public framework::SceneScope {
 public:
  static inline std::function<void(platform::di::ContainerBuilder&)> configure;

 protected:
  void Configure(platform::di::ContainerBuilder& builder) override {
    if (configure) configure(builder);
  }
};

// A headless game with a project scope and scenes that hold a scene scope and a RootUICanvas
// ("UI" with the roots "UI/Show", "UI/Hidden" and "UI/Overlay"). A test fixture derived from it
// registers its view classes and view templates, then calls Boot().
class ScreenFlowTest : public ::testing::Test {
 protected:
  ScreenFlowTest();
  ~ScreenFlowTest() override;

  // A view template under `key` (a prefab's JSON tree).
  void AddView(const std::string& key, platform::Json prefab) { prefabs[key] = std::move(prefab); }
  // The usual template: an object named `key` with a rectangle and one component.
  void AddViewOf(const std::string& key, const std::string& viewClass);

  // The game's own content: its catalogue, view templates (read from their files) and
  // sequences, with every component class of the engine and the screen flow.
  void UseContent() {
    platform::ui::RegisterComponents(engine.Components());
    platform::media::RegisterMediaComponents(engine.Components());
    RegisterScreenFlowComponents(engine.Components());
    contentDir = BRAMBLET_TESTDATA_DIR "/../content";
  }

  // Builds the project scope and loads the scene `scene`.
  void Boot(const std::string& scene = "Main") {
    catalogue = contentDir.empty() ? TestCatalogue() : ContentCatalogue();
    BootProject(scene);
  }

  std::shared_ptr<platform::storage::AssetCatalogue> ContentCatalogue();
  std::shared_ptr<platform::storage::AssetCatalogue> TestCatalogue();
  void BootProject(const std::string& scene);

  // The scene file: its scope, its canvas and the objects of `sceneObjects[name]` under the
  // show root.
  platform::Json SceneFile(const std::string& name);
  void LoadScene(const std::string& name);

  void Step(int frames = 1);

  // Runs frames until the task has finished (at most 100), then gives its result.
  template <class T>
  T Finish(platform::Task<T> task) {
    loop.RunUntil([&] { return task.IsCompleted(); }, 100);
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }

  // Writes the presenter signals to the journal: "show Home", "close Home", "popup shown Tip",
  // "popup hidden Tip", "destroyed Home" (the presenter's class name).
  void RecordSignals();
  template <class TSignal>
  void Record(const char* what) {
    Bus().Subscribe<TSignal>(this, std::function<void(const TSignal&)>([what](const TSignal& s) {
                               journal.push_back(what + NameOf(s.ScreenPresenter.get()));
                             }));
  }
  static std::string NameOf(const IScreenPresenter* presenter);

  template <class T>
  std::shared_ptr<T> Resolve() {
    return project->Container()->Resolve<T>();
  }
  IScreenManager& Manager() { return *Resolve<IScreenManager>(); }
  framework::SignalBus& Bus() { return *Resolve<framework::SignalBus>(); }
  RootUICanvas& Canvas() { return *Manager().RootUICanvas(); }

  platform::TestLoop loop;
  platform::Engine engine{loop};
  std::map<std::string, platform::Json> prefabs;
  std::set<std::string> failingKeys;  // their loads fail
  std::map<std::string, platform::Json> sceneObjects;
  std::function<void(platform::di::ContainerBuilder&)> configureProject;
  std::shared_ptr<platform::storage::AssetCatalogue> catalogue;
  std::string contentDir;  // empty: the test's own templates
  TestProjectScope* project = nullptr;
};

}  // namespace screenflow::testkit
