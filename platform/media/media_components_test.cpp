/*
 * Parses a prefab file, instantiates it and checks the copy, from plain field values to references
 * between its objects. The test runs in one pass: the components are registered, the text is
 * parsed, the root is copied, and the children are then looked up by name under the copy.
 * References are compared by address with objects found in the copy, so one still pointing into
 * the prefab would fail.
 */
#include "platform/media/media_components.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/media/animation/animation.hpp"
#include "platform/media/animation/animator.hpp"
#include "platform/media/animation/particle_system.hpp"
#include "platform/media/animation/skeletal_animation.hpp"
#include "platform/media/audio/audio_source.hpp"
#include "platform/media/camera/camera.hpp"
#include "platform/media/path/scene_path.hpp"
#include "platform/media/physics/box_collider.hpp"
#include "platform/media/physics/box_collider_2d.hpp"
#include "platform/media/physics/edge_collider_2d.hpp"
#include "platform/media/sequencer/director.hpp"
#include "platform/media/sequencer/track.hpp"

namespace platform::media {
namespace {

// A file that cannot be opened raises nothing here: the text comes back empty and the trouble
// shows up in the caller.
std::string ReadPrefab() {
  std::ifstream in(BRAMBLET_TESTDATA_DIR "/testdata/prefabs/cutscene.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(MediaComponents, PrefabsSetTheSerializedFieldsAndCopiesPointAtThemselves) {
  TestLoop loop;
  Engine engine(loop);
  // Registration goes before the parse, which has to turn the component names in the file into
  // types.
  RegisterMediaComponents(engine.Components());
  auto prefab = Prefab::Parse(engine, ReadPrefab(), "cutscene.json");
  GameObject& copy = Instantiate(prefab->Root());
  Transform& t = copy.GetTransform();
  GameObject& mom = t.Find("Mom")->GetGameObject();

  auto& director = *copy.GetComponent<Director>();
  EXPECT_EQ(director.SequenceKey(), "Intro");
  EXPECT_EQ(director.WrapMode(), DirectorWrapMode::Loop);
  EXPECT_EQ(director.UpdateMode(), DirectorUpdateMode::UnscaledGameTime);
  EXPECT_FALSE(director.PlayOnAwake());
  // The sequence is built in code, and its track is given only a name. The binding checked below
  // can therefore come only from what the prefab stored under that name.
  auto sequence = std::make_shared<SequenceAsset>();
  Track& dialog = sequence->AddTrack(std::make_unique<Track>());
  dialog.SetName("Dialog");
  director.SetSequence(sequence);
  EXPECT_EQ(director.GetBinding(dialog), &mom) << "bound by name to the copy's own object";

  EXPECT_NEAR(copy.GetComponent<ScenePath>()->Length(), 10, 1e-5f);
  EXPECT_TRUE(mom.GetComponent<Animation>()->IsPlaying() == false &&
              mom.GetComponent<Animation>()->GetState("wave") != nullptr);
  EXPECT_EQ(mom.GetComponent<Animation>()->GetState("wave")->WrapMode(), AnimationWrapMode::Loop);
  EXPECT_EQ(mom.GetComponent<Animator>()->CurrentStateName(), "Idle");
  // Volumes and sizes such as 0.5 and 7.5 have exact float forms, so plain equality works here;
  // the path length is a sum of distances and gets a tolerance.
  EXPECT_EQ(mom.GetComponent<AudioSource>()->Volume(), 0.5f);
  EXPECT_TRUE(mom.GetComponent<AudioSource>()->Loop());
  EXPECT_EQ(mom.GetComponent<BoxCollider>()->GetBounds().center, Vector3(1, 1, 2));
  EXPECT_EQ(mom.GetComponent<SkeletalAnimation>()->TimeScale(), 2);
  EXPECT_THROW(mom.GetComponent<SkeletalAnimation>()->SetAnimation(0, "idle", true),
               std::invalid_argument);

  auto& main = *t.Find("Main Camera")->GetGameObject().GetComponent<Camera>();
  auto& ui = *t.Find("UI Camera")->GetGameObject().GetComponent<Camera>();
  EXPECT_TRUE(main.Orthographic());
  EXPECT_EQ(main.OrthographicSize(), 7.5f);
  EXPECT_EQ(Camera::Main(), &main);
  // ASSERT ends the test on a wrong size, because the next line reads element 0.
  ASSERT_EQ(main.Stack().size(), 1u);
  EXPECT_EQ(main.Stack()[0], &ui) << "the copy's own overlay camera";
  EXPECT_EQ(ui.RenderType(), CameraRenderType::Overlay);
  EXPECT_EQ(main.GetGameObject().GetComponent<EdgeCollider2D>()->Points().size(), 3u);
  EXPECT_EQ(ui.GetGameObject().GetComponent<BoxCollider2D>()->Size(), Vector2(3, 1));
  auto& effect = *ui.GetGameObject().GetComponent<ParticleSystem>();
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_EQ(effect.Duration(), 2);
}

}  // namespace
}  // namespace platform::media
