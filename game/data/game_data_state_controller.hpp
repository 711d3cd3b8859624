#pragma once

#include <memory>
#include <string>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "game/data/game_data_state.hpp"
#include "metagame/data/i_tavex_controller_data.hpp"
#include "platform/di/deps.hpp"

namespace game {

// The only access to the game's progress record; it never saves (the records are written
// together at the save points). Every instance wraps the one record of the project scope.
class GameDataStateController : public metagame::ITavexControllerData,
                                public framework::IInitializable {
 public:
  using Dependencies = platform::di::Deps<framework::SignalBus, GameDataState>;
  using Interfaces = platform::di::Types<metagame::ITavexControllerData, framework::IInitializable>;

  GameDataStateController(std::shared_ptr<framework::SignalBus> signalBus,
                          std::shared_ptr<GameDataState> data)
      : signalBus_(std::move(signalBus)), data_(std::move(data)) {}

  void Initialize() override {}

  GameplayStep CurrentGameplayStep() const { return data_->CurrentGameplayStep; }
  void SetCurrentGameplayStep(GameplayStep step) { data_->CurrentGameplayStep = step; }
  int CurrentCutscenePhase() const { return data_->CutsceneDataState.CutscenePhase; }
  void SetCurrentCutscenePhase(int phase) { data_->CutsceneDataState.CutscenePhase = phase; }
  const TriviaDataState& TriviaData() const { return data_->TriviaData; }
  // Replaces an earlier answer for the same criteria.
  void UpdateTriviaData(PersonalityQuestionCriteria criteria, std::string answer) {
    data_->TriviaData.PersonalityQuestionToAnswer[criteria] = std::move(answer);
  }

 private:
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<GameDataState> data_;
};

}  // namespace game
