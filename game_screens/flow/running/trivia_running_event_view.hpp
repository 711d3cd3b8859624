/*
 * Declares the checkpoint that leads to a popup. Reflection fills its id, type and animator, while
 * injection supplies its services through Construct; the screen manager must be in place before
 * Execute is called.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/di/inject_attribute.hpp"
#include "game/blueprints/trivia_type.hpp"
#include "game_screens/flow/running/base_running_event_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/animation/animator.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::flow {

// A trivia, personality-test or gift checkpoint: reached, it opens, and 2 s later its popup
// opens with the checkpoint's trivia (or gift) id. A checkpoint removed meanwhile opens nothing.
class TriviaRunningEventView : public BaseRunningEventView,
                               public framework::InjectAttribute<TriviaRunningEventView> {
 public:
  using InjectDependencies = platform::di::Deps<framework::SignalBus, screenflow::IScreenManager>;
  // The parameters follow the order of InjectDependencies, so change both together.
  void Construct(std::shared_ptr<framework::SignalBus> signalBus,
                 std::shared_ptr<screenflow::IScreenManager> screenManager) {
    // Assigns the inherited member, not the type of the same name in framework.
    SignalBus = std::move(signalBus);
    Init(std::move(screenManager));
  }
  // Sets the screen manager alone and leaves the signal bus as it was.
  void Init(std::shared_ptr<screenflow::IScreenManager> screenManager) {
    screenManager_ = std::move(screenManager);
  }

  void Execute() override;

  const std::string& TriviaId() const { return triviaId; }
  game::TriviaType Type() const { return triviaType; }

 private:
  platform::Task<> ExecuteAsync();

  // Gives the REFLECT line below access to the private fields.
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<TriviaRunningEventView>);

  std::string triviaId;
  game::TriviaType triviaType = game::TriviaType::MultipleChoice;
  platform::Ref<platform::media::Animator> animator;

  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  // Hashed once per instance; the name must match the animator's trigger.
  std::int32_t IsOpen = platform::media::Animator::StringToHash("IsOpen");
};
REFLECT(TriviaRunningEventView, triviaId, triviaType, animator);

}  // namespace game_screens::flow
