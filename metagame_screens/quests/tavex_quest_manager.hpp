#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/di/i_dependency_container.hpp"
#include "framework/lifecycle/i_initializable.hpp"
#include "framework/lifecycle/i_tickable.hpp"
#include "metagame_screens/quests/tavex_quest_blueprint.hpp"
#include "metagame_screens/quests/tavex_quest_controller.hpp"
#include "metagame_screens/quests/tavex_quest_progress.hpp"
#include "platform/core/ordered_map.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

// One controller per quest of the table, set up in row order; each frame resets the quests whose
// reset conditions hold and updates every quest.
class TavexQuestManager final : public framework::IInitializable, public framework::ITickable {
 public:
  using Dependencies =
      platform::di::Deps<framework::IDependencyContainer, TavexQuestBlueprint, TavexQuestProgress>;
  using Interfaces = platform::di::Types<framework::IInitializable, framework::ITickable>;

  TavexQuestManager(std::shared_ptr<framework::IDependencyContainer> container,
                    std::shared_ptr<TavexQuestBlueprint> blueprint,
                    std::shared_ptr<TavexQuestProgress> progress);

  void Initialize() override;
  void Tick() override;

  // A quest without controller throws std::out_of_range.
  const std::shared_ptr<TavexQuestController>& GetController(const std::string& id) const;
  std::vector<std::shared_ptr<TavexQuestController>> GetAllControllers() const;

 private:
  void SetupQuest(const std::string& id);

  std::shared_ptr<framework::IDependencyContainer> container_;
  std::shared_ptr<TavexQuestBlueprint> blueprint_;
  std::shared_ptr<TavexQuestProgress> progress_;
  platform::OrderedMap<std::string, std::shared_ptr<TavexQuestController>> controllers_;
  std::vector<std::string> resetIds_;  // kept between frames: no allocation per frame
};

}  // namespace metagame_screens
