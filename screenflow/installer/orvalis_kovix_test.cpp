/*
 * Builds a project scope with RegisterOrvalis first and the platform's pieces after it, then
 * checks what can be resolved and what appears in the scene. The fixture hands its registrations
 * to the scope component through a static function, which has to be set before the component is
 * added. The last two tests need no scope and run the overlay and the build label on a bare
 * engine.
 */
#include "screenflow/installer/orvalis_kovix.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "framework/assets/i_game_assets.hpp"
#include "framework/audio/i_audio_service.hpp"
#include "framework/audio/sound_setting.hpp"
#include "framework/config/qorra_config.hpp"
#include "framework/data/i_handle_user_data_services.hpp"
#include "framework/di/i_dependency_container.hpp"
#include "framework/di/lifetime_scope.hpp"
#include "framework/log_service.hpp"
#include "framework/pools/object_pool_manager.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/screen.hpp"
#include "platform/media/audio/sound_manager.hpp"
#include "platform/net/curl_http_client.hpp"
#include "platform/storage/app_paths.hpp"
#include "platform/storage/asset_catalogue.hpp"
#include "platform/storage/resources.hpp"
#include "platform/storage/sqlite_player_prefs.hpp"
#include "platform/storage/testing/temp_dir.hpp"
#include "screenflow/helpers/auto_cooldown_timer.hpp"
#include "screenflow/helpers/load_image_helper.hpp"
#include "screenflow/installer/fps.hpp"
#include "screenflow/installer/game_info_mono.hpp"
#include "screenflow/installer/game_version.hpp"
#include "screenflow/queue/game_queue_action_context.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/screens/scene_director.hpp"
#include "screenflow/screens/screen_manager.hpp"

namespace screenflow {
namespace {

// The game's project scope as far as the framework goes: RegisterOrvalis first, over the
// platform's pieces.
class Project final : public framework::LifetimeScope {
 public:
  // Static because AddComponent creates the scope without arguments. It has to be set by the time
  // Configure runs, since calling an empty std::function throws.
  static inline std::function<void(platform::di::ContainerBuilder&, platform::Transform&)>
      configure;

 protected:
  void Configure(platform::di::ContainerBuilder& builder) override {
    // Passes its own transform as the root, so objects made under the root become children of the
    // project object.
    configure(builder, GetTransform());
  }
};

class OrvalisKovixTest : public ::testing::Test {
 protected:
  OrvalisKovixTest() {
    const std::string content = BRAMBLET_TESTDATA_DIR "/../content";
    // Captures the content path by copy, as it is local to the constructor, and the fixture by
    // pointer for its loop and directory.
    Project::configure = [this, content](platform::di::ContainerBuilder& builder,
                                         platform::Transform& root) {
      OrvalisKovix::RegisterOrvalis(builder, root);
      builder.RegisterInstance(
          std::make_shared<platform::storage::Resources>(content + "/Resources"));
      // User data goes to the temporary directory, while content is read from the game's own.
      builder.RegisterInstance(std::make_shared<platform::storage::AppPaths>(data.Path(), content));
      builder.RegisterInstance(std::make_shared<platform::storage::AssetCatalogue>(
          platform::storage::CatalogueIndex::Load(content),
          platform::storage::AssetLoaderRegistry::WithDefaults(), loop));
      // The interface is named explicitly, so the client is found by services that ask for the
      // contract and not the class.
      builder.RegisterInstance<platform::net::IHttpClient>(
          std::make_shared<platform::net::CurlHttpClient>(loop));
      builder.RegisterInstance<platform::storage::IPlayerPrefs>(
          std::make_shared<platform::storage::SqlitePlayerPrefs>(data / "prefs.db"));
      builder.RegisterInstance<platform::ISystemClock>(
          std::make_shared<platform::ManualSystemClock>());
      builder.RegisterInstance(std::make_shared<platform::media::SoundManager>(loop));
      builder.RegisterInstance(std::make_shared<framework::SoundSetting>());
    };
    auto& object = engine.CreateGameObject("ProjectScope");
    engine.Scenes().DontDestroyOnLoad(object);
    project = &object.AddComponent<Project>();
    // One frame lets the components start, which is when the overlay hides itself.
    loop.Step(platform::TestLoop::kFrame);
  }
  // The static function outlives the fixture and holds a pointer to it, so it is cleared before
  // that pointer dangles.
  ~OrvalisKovixTest() override { Project::configure = nullptr; }

  // Gives null for a type that is not registered, so a test can check for absence as well as
  // presence.
  template <class T>
  std::shared_ptr<T> Find() {
    return project->Container()->TryResolve<T>();
  }

  platform::TestLoop loop;
  // The overlay's label is sized from the current screen, and this object supplies one for the
  // test.
  platform::input::Screen screen{1080, 1920};
  platform::Engine engine{loop};
  platform::storage::TempDir data;
  Project* project = nullptr;
};

TEST_F(OrvalisKovixTest, TheProjectScopeResolvesTheFrameworksServices) {
  ASSERT_NE(project->Container(), nullptr);
  EXPECT_NE(Find<framework::IDependencyContainer>(), nullptr);
  EXPECT_NE(Find<framework::SignalBus>(), nullptr);
  EXPECT_NE(Find<framework::IGameAssets>(), nullptr);
  EXPECT_NE(Find<framework::ObjectPoolManager>(), nullptr);
  EXPECT_NE(Find<framework::IAudioService>(), nullptr);
  EXPECT_NE(Find<framework::ILogService>(), nullptr);
  EXPECT_NE(Find<framework::IHandleUserDataServices>(), nullptr);
  EXPECT_NE(Find<LoadImageHelper>(), nullptr);
  EXPECT_NE(Find<framework::QorraConfig>(), nullptr);
  EXPECT_NE(Find<SceneDirector>(), nullptr);
  EXPECT_NE(Find<GameQueueActionContext>(), nullptr);
  // The screen manager only under its contracts; each timer a new one.
  EXPECT_NE(Find<IScreenManager>(), nullptr);
  EXPECT_EQ(Find<ScreenManager>(), nullptr);
  // Both pointers live until the comparison ends, so two timers cannot share an address. Two nulls
  // would be equal, so this also shows that the timer resolves.
  EXPECT_NE(Find<AutoCooldownTimer>(), Find<AutoCooldownTimer>());
}

TEST_F(OrvalisKovixTest, TheFrameTimeOverlayIsUnderTheProjectObjectAndHidden) {
  platform::Transform* fps = project->GetTransform().Find("Fps");
  ASSERT_NE(fps, nullptr);
  // The component in the scene and the container's singleton have to be one object, not two
  // overlays.
  EXPECT_EQ(fps->GetGameObject().GetComponent<Fps>(), Find<Fps>().get());
  EXPECT_FALSE(fps->GetGameObject().ActiveSelf());
}

TEST(FpsTest, SmoothsTheFrameTimeAndLabelsIt) {
  platform::TestLoop loop;
  platform::input::Screen screen{1080, 1920};
  platform::Engine engine{loop};
  auto& fps = engine.CreateGameObject("Fps").AddComponent<Fps>();
  loop.Step(0.02);  // started: switched off
  EXPECT_FALSE(fps.GetGameObject().ActiveSelf());
  // Updates need an active object, and Start does not run a second time to hide it again.
  fps.GetGameObject().SetActive(true);
  // Each frame leaves nine tenths of the gap to 0.02, so after 200 frames the rest is far below
  // the tolerance.
  for (int i = 0; i < 200; ++i) loop.Step(0.02);
  EXPECT_NEAR(fps.DeltaTime(), 0.02, 1e-4);
  const Fps::Label label = fps.GetLabel();
  EXPECT_EQ(label.text, "20.0 ms (50 fps)");
  // 1920 * 2 / 100 in whole numbers is 38, not 38.4.
  EXPECT_EQ(label.fontSize, 38);
  EXPECT_EQ(label.color, (platform::Color{1, 0, 0, 1}));
}

TEST(GameInfoMonoTest, FillsItsLabelWithTheBuildAndHides) {
  platform::TestLoop loop;
  platform::Engine engine{loop};
  auto& object = engine.CreateGameObject("Info", nullptr, platform::TransformKind::Rect);
  auto& text = object.AddComponent<platform::ui::Text>();
  object.AddComponent<GameInfoMono>();
  // The label is filled when the component starts in this frame, not when it is added.
  loop.Step(platform::TestLoop::kFrame);
  // The text stays readable although its object is already switched off.
  EXPECT_EQ(text.GetText(), "v1.0.1 - Build: 53 - 11/11/2024 18:09:35");
  EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace screenflow
