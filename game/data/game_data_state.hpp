#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/data/gameplay_step.hpp"
#include "game/data/personality_question_criteria.hpp"
#include "metagame/data/tavex_local_data.hpp"
#include "platform/core/reflect.hpp"

namespace game {

struct TriviaDataState {
  std::optional<std::string> TriviaId;
  // The answer given for each criteria of the personality test.
  std::map<PersonalityQuestionCriteria, std::string> PersonalityQuestionToAnswer;
};
REFLECT(TriviaDataState, TriviaId, PersonalityQuestionToAnswer);

struct CutsceneDataState {
  std::optional<std::string> CutsceneId;
  // The phase of the current cutscene level that plays next.
  int CutscenePhase = 0;
};
REFLECT(CutsceneDataState, CutsceneId, CutscenePhase);

class GameDataStateController;

// Where the player is in the game's cycle. The constructor's values are a new player's.
class GameDataState : public metagame::TavexLocalData<GameDataStateController> {
 public:
  GameplayStep CurrentGameplayStep = GameplayStep::Intro;
  TriviaDataState TriviaData;
  game::CutsceneDataState CutsceneDataState;
};
REFLECT(GameDataState, CurrentGameplayStep, TriviaData, CutsceneDataState);

}  // namespace game
