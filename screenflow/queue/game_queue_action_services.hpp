#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/lifecycle/i_initializable.hpp"
#include "platform/core/disposable.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/queue/i_game_queue_action.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace screenflow {

// The deferred popup queue: waiting actions per location (a screen id), run one after another
// while the screen manager's current screen has that id. After every change of the current
// screen the queue waits for the next post-late-update phase and runs its pass in the update
// phase after it, never inside the change itself. A pass starts at most one action, and never
// one while an action of the same location is still running; the next starts when the running
// one completes. Main thread only.
class GameQueueActionServices final : public framework::IInitializable,
                                      public std::enable_shared_from_this<GameQueueActionServices> {
 public:
  using Dependencies = platform::di::Deps<IScreenManager>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  explicit GameQueueActionServices(std::shared_ptr<IScreenManager> screenManager);

  // Follows the current screen, from its value now.
  void Initialize() override;

  // Adds the action to the location's list at `index` (the end when negative or past it) and
  // true; or, when an action of the same id waits there, puts it in that one's place (or at
  // `index`) and false.
  bool Insert(const std::string& location, std::shared_ptr<IGameQueueAction> action,
              int index = -1);
  bool Append(const std::string& location, std::shared_ptr<IGameQueueAction> action) {
    return Insert(location, std::move(action), -1);
  }
  // In the list of the action's own location.
  bool Append(std::shared_ptr<IGameQueueAction> action);

  // The actions waiting at `location`, first to run first.
  std::vector<std::shared_ptr<IGameQueueAction>> Waiting(const std::string& location) const;

 private:
  struct LocationQueue {
    std::vector<std::shared_ptr<IGameQueueAction>> waiting;
    std::shared_ptr<IGameQueueAction> running;
  };

  void OnStartAtLocation(const std::shared_ptr<IScreenPresenter>& screen);
  platform::Task<> SchedulePass(std::weak_ptr<LocationQueue> queue);
  void Dequeue(const std::shared_ptr<LocationQueue>& queue);
  void Start(const std::shared_ptr<LocationQueue>& queue,
             const std::shared_ptr<IGameQueueAction>& action);

  std::shared_ptr<IScreenManager> screenManager_;
  std::unordered_map<std::string, std::shared_ptr<LocationQueue>> queueActions_;
  std::unordered_set<std::string> trackUnCompleteActions_;
  bool isDequeuing_ = false;
  std::string curLocation_;
  platform::Disposable currentScreen_;
};

}  // namespace screenflow
