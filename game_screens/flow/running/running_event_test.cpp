/*
 * Plays whole runs in the test scene frame by frame and checks what the player would see: the
 * pet's speed, the pause at a checkpoint, the ending and the pet's look. StartRun puts the game at
 * a level, Step and loop move time on, and the tests then read the run's logic through Map() and
 * the scene's objects through Track(). Timed behaviour is checked just before and just after its
 * moment, so the order of the waits matters. The three checkpoint tests share one scenario and
 * differ in the level, the popup and how it is closed.
 */
#include "game_screens/testing/running_event_test.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "game/signals/change_game_state_signal.hpp"
#include "game_screens/flow/running/trivia_running_event_view.hpp"
#include "game_screens/flow/states/end_running_state.hpp"
#include "game_screens/home/home_screen_presenter.hpp"
#include "game_screens/running/multiple_choice_trivia_popup_presenter.hpp"
#include "game_screens/running/personality_test_trivia_popup_presenter.hpp"
#include "game_screens/running/reveal_fact_popup_presenter.hpp"
#include "platform/media/render/mesh_renderer.hpp"
#include "platform/media/render/skinned_mesh_renderer.hpp"
#include "platform/ui/text/text.hpp"

namespace game_screens::flow {
namespace {

using running::MultipleChoiceTriviaPopupPresenter;
using running::PersonalityTestTriviaPopupPresenter;
using running::RevealFactPopupPresenter;

// Adds short readers to the testkit fixture of the same name. They read live values on each call,
// so a result has to be stored before stepping if it is to be compared later.
class RunningEventTest : public testkit::RunningEventTest {
 protected:
  using testkit::RunningEventTest::Click;
  float Speed() { return Map().CurrentSpeed().Value(); }
  // Reads the animator parameter the pet's swimming follows: equal to the speed while it coasts,
  // and -1 once the run has paused or ended.
  float PetSwim() {
    return Track().brambletView->GetAnimator()->GetFloat(std::string_view("SwimSpeed"));
  }
  // Compares only the end of the screen id, so a longer id with a prefix still matches. No open
  // screen counts as no match.
  bool TopScreenIs(const std::string& view) {
    auto top = Top<screenflow::IScreenPresenter>();
    return top != nullptr && top->ScreenId().ends_with(view);
  }
  // The path is relative to the track's own transform and must name an existing child, since the
  // result is dereferenced directly.
  platform::GameObject& TrackObject(const char* path) {
    return Track().GetTransform().Find(path)->GetGameObject();
  }
};

// Level 8 leads into a run without checkpoints: the speed alone decides.
TEST_F(RunningEventTest, HoldingSpeedsThePetUpWithinItsBoundsAndReleasingSlowsItToTheFloor) {
  StartRun(8);
  ASSERT_TRUE(Map().IsActive());
  EXPECT_EQ(CurrentState(), "RunningBrambletState");
  EXPECT_EQ(Contexts(), "Running");
  Step();
  EXPECT_FLOAT_EQ(Speed(), 0.05f) << "the first running frame lifts the speed to the floor";

  // Swimming lowers z, so progress is checked below as a fall from this value.
  const float start = PetZ();
  Hold();
  EXPECT_FLOAT_EQ(Speed(), 0.07f);
  Step();
  EXPECT_NEAR(Speed(), 0.073f, 1e-5f) << "one step of ChangeValueSpeed per frame";
  // From 0.073, 59 more steps of 0.003 reach 0.25, so 80 frames cover the climb and some frames at
  // the top. The bound inside the loop leaves room for one step of overshoot before the speed is
  // held at 0.25.
  for (int frame = 0; frame < 80; ++frame) {
    Step();
    ASSERT_LE(Speed(), 0.25f + 0.003f) << "never a whole step past MaxSpeed";
  }
  EXPECT_FLOAT_EQ(Speed(), 0.25f);
  Hold();
  EXPECT_FLOAT_EQ(Speed(), 0.07f) << "a new touch starts again from 0.07";
  Step(61);  // 60 steps pass MaxSpeed a little, the next frame holds it there
  EXPECT_FLOAT_EQ(Speed(), 0.25f);

  Release();
  // Ten frames at 0.001 each take 0.25 down to 0.24; the tolerance absorbs the rounding of
  // repeated float subtraction.
  Step(10);
  EXPECT_NEAR(Speed(), 0.24f, 1e-4f) << "coasting loses 0.001 a frame";
  EXPECT_FLOAT_EQ(PetSwim(), Speed());
  EXPECT_LT(PetZ(), start - 20) << "the pet swam along the track";
}

TEST_F(RunningEventTest, TheRunsEndAgesThePetOnceAndReturnsHomeForTheNextLevel) {
  int endRequests = 0;
  StartRun(8);  // BonusMonth 3
  Bus().Subscribe<game::ChangeGameStateSignal>(
      this, std::function<void(const game::ChangeGameStateSignal&)>(
                [&](const game::ChangeGameStateSignal& s) {
                  // Adds 1 for a request for EndRunningState and 0 for another state, so the later
                  // change to the home screen's state does not disturb the count.
                  endRequests += s.Type == platform::di::KeyOf<EndRunningState>();
                }));
  auto* label =
      TrackObject("EndPoint").GetComponentInChildren<platform::ui::Text>(/*includeInactive=*/true);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText(), "+3 Months");

  // Nothing touches the screen here, so the pet covers the track at the floor speed of 0.05.
  ASSERT_TRUE(loop.RunUntil([&] { return Map().IsEndRunning(); }, 1200));
  EXPECT_FALSE(Map().IsActive());
  EXPECT_FALSE(Map().IsRunning());
  EXPECT_FLOAT_EQ(Speed(), 0);
  EXPECT_FLOAT_EQ(PetSwim(), -1);
  EXPECT_FALSE(TrackObject("EndPoint").ActiveSelf());
  EXPECT_TRUE(TrackObject("FreeLook").ActiveSelf()) << "the camera circles the pet";

  // The two waits end at 2.55 s and 2.65 s, either side of the 2.6 s after which the end is
  // requested.
  loop.RunFor(2.55);
  EXPECT_EQ(endRequests, 0);
  EXPECT_EQ(Track().FreeLook->XAxis().InputAxisValue, 0.2f);
  loop.RunFor(0.1);
  EXPECT_EQ(endRequests, 1);
  EXPECT_EQ(CurrentState(), "EndRunningState");
  // The pet is 6 months old before the run and the level's bonus adds 3, giving 9; a bonus applied
  // twice would give 12.
  EXPECT_EQ(Resolve<game::BrambletDataStateController>()->BrambletData().Month, 6 + 3);
  EXPECT_EQ(Resolve<game::GameDataState>()->CurrentGameplayStep, game::GameplayStep::Cutscene);
  EXPECT_EQ(SceneService<game::VFXManager>()->PlayingCount(), 0u) << "the label is gone";
  // A further 5 s shows that the request is not repeated, and gives the game time to open the home
  // screen.
  loop.RunFor(5);
  EXPECT_EQ(endRequests, 1);
  EXPECT_NE(
      std::dynamic_pointer_cast<home::HomeScreenPresenter>(Manager().CurrentActiveScreen().Value()),
      nullptr)
      << "the home screen is open";
}

// Each kind of checkpoint opens its popup 2 s after the pet reaches it; closing the popup after
// an answer cleans every checkpoint off the track and resumes the run where the pet stopped.
class CheckpointTest : public RunningEventTest {
 protected:
  // Expects a level whose run has exactly one trivia checkpoint. The callback must leave the popup
  // closed. A failed ASSERT returns from this helper alone, not from the calling test, so callers
  // should put nothing after it that relies on success.
  void ReachAnswerAndResume(int level, const std::string& view,
                            const std::function<void()>& answerAndClose) {
    StartRun(level);
    ASSERT_EQ(Map().RunningEvents().size(), 1u);
    // Use this pointer only before answerAndClose, which takes the checkpoints off the track.
    auto* checkpoint = dynamic_cast<TriviaRunningEventView*>(Map().RunningEvents()[0].Get());
    ASSERT_NE(checkpoint, nullptr);

    ASSERT_TRUE(loop.RunUntil([&] { return !Map().IsActive(); }, 1200));
    EXPECT_TRUE(checkpoint->Data().IsExecute);
    EXPECT_FLOAT_EQ(Speed(), 0);
    EXPECT_FLOAT_EQ(PetSwim(), -1);
    // The animator needs a frame to act on the trigger before its state can be read.
    Step();
    EXPECT_EQ(checkpoint->GetComponent<platform::media::Animator>()->CurrentStateName(), "Open");
    const float stoppedAt = PetZ();
    // Together the waits pass 1.9 s and then 2.1 s, either side of the popup's 2 s delay.
    loop.RunFor(1.9);
    EXPECT_TRUE(TopScreenIs("RunningBrambletScreenView")) << "no popup before 2 s";
    loop.RunFor(0.2);
    // Fatal on purpose: the callback uses the popup's presenter without checking it for null.
    ASSERT_TRUE(TopScreenIs(view));

    answerAndClose();
    EXPECT_EQ(CurrentState(), "StartRunningState");
    EXPECT_TRUE(Map().RunningEvents().empty());
    // The result is ignored because the next line checks the same condition, and the position is
    // then read before the pet moves on.
    loop.RunUntil([&] { return Map().IsActive(); }, 120);
    ASSERT_TRUE(Map().IsActive());
    EXPECT_FLOAT_EQ(PetZ(), stoppedAt) << "the run resumes where the pet stopped";
    Step(2);
    EXPECT_FLOAT_EQ(Speed(), 0.05f);
    EXPECT_LT(PetZ(), stoppedAt);
  }
};

TEST_F(CheckpointTest, ATriviaCheckpointResumesTheRunAfterAnAnswerAndClose) {
  ReachAnswerAndResume(1, "MultipleChoiceTriviaPopupView", [this] {
    auto popup = Top<MultipleChoiceTriviaPopupPresenter>();
    Click(popup->View()->answerItemViews[1]->btnSelect);
    Click(popup->View()->btnClose);
  });
}

TEST_F(CheckpointTest, APersonalityCheckpointResumesTheRunAfterAnAnswerAndClose) {
  ReachAnswerAndResume(2, "PersonalityTestTriviaPopupView", [this] {
    auto popup = Top<PersonalityTestTriviaPopupPresenter>();
    Click(popup->View()->answerItemViews[0]->btnSelect);
    Click(popup->View()->btnClose);
  });
}

TEST_F(CheckpointTest, AGiftCheckpointResumesTheRunAfterClose) {
  ReachAnswerAndResume(3, "RevealFactPopupView", [this] {
    auto popup = Top<RevealFactPopupPresenter>();
    // A gift has no answer to pick, so the wait for the button replaces that step.
    loop.RunFor(3.1);  // Close comes back after 3 s
    Click(popup->View()->btnClose);
  });
}

TEST_F(RunningEventTest, ThePetWearsItsSavedLookAndItsFamilysParentWaitsBesideIt) {
  meta.prefs->SetString("LastSkin", "ItemBow");
  meta.prefs->SetString("SavedMaterial", "Material 3");
  // Index 2 shows Father and hides Mother; index 0, set at the end of the test, hides Father
  // again.
  Resolve<game::BrambletDataStateController>()->FamilyData().FamilyIndex = 2;
  StartRun(8);
  // The colour skins' objects carry their materials; the saved one goes on the body.
  auto colour = std::make_shared<const platform::Material>(platform::Material{"Material 3"});
  TrackObject("BrambletHolder/Bramblet/Skins/Material 3")
      .GetComponent<platform::media::MeshRenderer>()
      ->SetSharedMaterial(colour);
  // Called after the material is in place, so that the body takes the very object held by the
  // skin; the check below compares pointers, not names.
  Track().brambletView->GetSkinBram();
  EXPECT_TRUE(TrackObject("BrambletHolder/Bramblet/Items/ItemBow").ActiveSelf());
  EXPECT_FALSE(TrackObject("BrambletHolder/Bramblet/Items/ItemHat").ActiveSelf());
  auto* body = TrackObject("BrambletHolder/Bramblet/Body")
                   .GetComponent<platform::media::SkinnedMeshRenderer>();
  EXPECT_EQ(body->SharedMaterial(), colour);
  EXPECT_TRUE(TrackObject("DadHolder/Parent/Father").ActiveSelf());
  EXPECT_FALSE(TrackObject("DadHolder/Parent/Mother").ActiveSelf());
  EXPECT_TRUE(TrackObject("CamInGame").ActiveSelf());
  EXPECT_FALSE(TrackObject("CamInFirstGame").ActiveSelf());

  // Between the adoption's two halves the pet waits for the first game's camera.
  Resolve<game::GameDataState>()->CurrentGameplayStep = game::GameplayStep::SelectFamily;
  // The same call that readies an ordinary run picks the other camera here, because the gameplay
  // step is now SelectFamily.
  Map().InitBrambletView();
  Step();
  EXPECT_TRUE(TrackObject("CamInFirstGame").ActiveSelf());
  EXPECT_FALSE(TrackObject("CamInGame").ActiveSelf());
  const platform::Vector3 camera = TrackObject("CamInFirstGame").GetTransform().LocalPosition();
  // 34.7 is the z of RunningView::camInitPosition, which is a local position, hence LocalPosition
  // above.
  EXPECT_NEAR(camera.z, 34.7f, 1e-4f);

  // No item saved, or one the pet does not have: it wears none.
  meta.prefs->SetString("LastSkin", "NoSuchItem");
  // Reads the saved name again, so the change made just before takes effect without a new run.
  Track().brambletView->GetItemBram();
  EXPECT_FALSE(TrackObject("BrambletHolder/Bramblet/Items/ItemBow").ActiveSelf());
  Track().dadView->SetActiveCharacter(0);
  EXPECT_FALSE(TrackObject("DadHolder/Parent/Father").ActiveSelf());
}

}  // namespace
}  // namespace game_screens::flow
