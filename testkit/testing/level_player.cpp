#include "testkit/testing/level_player.hpp"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "game/level/level_helper.hpp"
#include "platform/ui/controls/button.hpp"

namespace testkit::testing {
namespace {

constexpr const char* kDropScreen = "DropBrambletMiniGameScreenView";
constexpr const char* kAntsScreen = "CatchAntMiniGameScreenView";
constexpr const char* kCardsScreen = "TinderSwipingMiniGameScreenView";
constexpr const char* kOptionScreen = "SelectableOptionScreenView";
constexpr const char* kRunningState = "RunningBrambletState";

// A pet's fall lasts a second: the next tap comes after it has landed.
constexpr int kFallFrames = 70;
// A thrown card flies off for 0.7 s before the next one can be dragged.
constexpr int kThrowFrames = 45;
// More taps or swipes than any of the mini-games needs: beyond them it is stuck.
constexpr int kMaxMoves = 20;

}  // namespace

void LevelPlayer::PlayOn(std::string_view what, const std::function<bool()>& done, int frames) {
  const long end = game_.Host().Loop().FrameCount() + frames;
  while (!done()) {
    if (game_.Host().Loop().FrameCount() >= end) {
      game_.Fail(fmt::format("expected {} within {} frames of playing on", what, frames));
    }
    Step();
  }
}

void LevelPlayer::PlayToLevel(int level, int frames) {
  PlayOn(
      fmt::format("level {} to stand at its mini-game or choice", level),
      [&] { return Level() == level && AtLevelStart(); }, frames);
}

bool LevelPlayer::AtLevelStart() const {
  for (const char* screen : {kDropScreen, kAntsScreen, kCardsScreen, kOptionScreen}) {
    if (game_.IsScreenOpen(screen)) return true;
  }
  return false;
}

int LevelPlayer::Level() const { return game_.Resolve<game::LevelHelper>()->CurrentLevel(); }

void LevelPlayer::Step() {
  const std::string state = game_.GameState();
  const bool popup = !game_.OpenPopups().empty();
  if (holding_ && (popup || state != kRunningState)) {
    game_.Release();
    holding_ = false;
    return;
  }
  if (holding_) return game_.Frames(1);  // swimming on to the next checkpoint or the end
  if (game_.IsScreenOpen(kDropScreen)) return PlayDrop();
  if (game_.IsScreenOpen(kAntsScreen)) return CatchAnts();
  if (game_.IsScreenOpen(kCardsScreen)) return SwipeCards();

  // In the order a player looks: the popup on top first, then the screen beneath it. A trivia's
  // questions are all answered before its Close; a reveal's Close works after a few seconds.
  if (game_.IsScreenOpen("MultipleChoiceTriviaPopupView") &&
      !game_.Shows(UiTarget::Path("MultipleChoiceTriviaPopupView/Result/Claim")) &&
      TapIfShown(UiTarget::Path("MultipleChoiceTriviaPopupView/Gameplay/Answer0"))) {
    return;  // every question answered first: Close comes with the result
  }
  if (game_.IsScreenOpen("RevealFactPopupView") && ButtonShown("PopUp/Close") &&
      TapIfShown(UiTarget::Path("PopUp/Close"))) {
    return;
  }
  static const std::pair<const char*, UiTarget> steps[] = {
      {"MultipleChoiceTriviaPopupView", UiTarget::Path("MultipleChoiceTriviaPopupView/Close")},
      {"PersonalityTestTriviaPopupView", UiTarget::Path("Panel/Answer0")},
      {"PersonalityTestTriviaPopupView", UiTarget::Path("Panel/Close")},
      {"SelectCharacteristicScreenView", UiTarget::Text("Lovely & Caring")},
      {"SelectFamilyScreenView", UiTarget::Path("SelectFamilyScreenView/FamilyLeft")},
      {"NamingBrambletScreenView", UiTarget::Text("Done")},
      {kOptionScreen, UiTarget::Path("Options/Option1")},
      {"LevelCompleteScreenView", UiTarget::Text("No, thanks")},
      {"HomeScreenView", UiTarget::Path("HomeScreenView/Play")}};
  for (const auto& [screen, target] : steps) {
    if (game_.IsScreenOpen(screen) && TapIfShown(target)) return;
  }
  if (state == kRunningState && !popup && !holding_ &&
      game_.IsScreenOpen("RunningBrambletScreenView")) {
    game_.Hold(UiTarget::Screen(), 0);  // holding swims faster
    holding_ = true;
    return;
  }
  game_.Frames(1);
}

bool LevelPlayer::TapIfShown(const UiTarget& target) {
  if (!game_.Shows(target)) return false;
  game_.Tap(target, 0);
  return true;
}

bool LevelPlayer::ButtonShown(const std::string& path) const {
  for (platform::GameObject* object : FindMatches(game_.Host().GetEngine(), UiTarget::Path(path))) {
    const auto* button = object->GetComponent<platform::ui::Button>();
    if (object->ActiveInHierarchy() && button != nullptr && button->IsActiveAndEnabled()) {
      return true;
    }
  }
  return false;
}

void LevelPlayer::PlayDrop() {
  game_.Tap(UiTarget::Path("DropBrambletMiniGameScreenView/BtnPlay"));
  // The game takes the taps until the last pet lands and the level moves on to its outro.
  const std::string state = game_.GameState();
  for (int tap = 0; game_.GameState() == state; ++tap) {
    if (tap == kMaxMoves) game_.Fail("expected the drop game to end once the pets fell");
    game_.Tap(UiTarget::Screen(), 0);
    game_.Frames(kFallFrames);
  }
}

void LevelPlayer::CatchAnts() {
  game_.Tap(UiTarget::Path("CatchAntMiniGameScreenView/BtnPlay"));
  const UiTarget ant = UiTarget::Path("AntHolder/Ant");
  game_.WaitUntil(
      "the ants to be caught and their game to close",
      [&] {
        if (!game_.IsScreenOpen(kAntsScreen)) return true;
        TapIfShown(ant);
        return false;
      },
      kCycleFrames);
}

void LevelPlayer::SwipeCards() {
  // The deck reads raw touches (the card's picture takes no taps): a swipe across the middle
  // of the screen, where the card lies, throws it.
  float side = 1;
  for (int swipe = 0; game_.IsScreenOpen(kCardsScreen); ++swipe) {
    if (swipe == kMaxMoves) game_.Fail("expected the cards to run out");
    game_.WaitForTarget(UiTarget::Path("TinderSwipingMiniGameScreenView/BtnLike"));
    game_.Swipe(UiTarget::Screen(), {side * 300.0f, 0});
    side = -side;
    game_.Frames(kThrowFrames);
  }
}

}  // namespace testkit::testing
