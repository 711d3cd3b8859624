/*
 * Wraps one shared pet record and gives access to its family part and its pet part. The getters
 * return references into that record, so an edit through them shows at once to other holders of
 * it. The record pointer is used without a null check, so it must be set.
 */
#pragma once

#include <memory>

#include "framework/lifecycle/i_initializable.hpp"
#include "game/data/bramblet_data_state.hpp"
#include "metagame/data/i_tavex_controller_data.hpp"
#include "platform/di/deps.hpp"

namespace game {

// The only access to the pet's record; it never saves (the records are written together at the
// save points).
class BrambletDataStateController : public metagame::ITavexControllerData,
                                    public framework::IInitializable {
 public:
  using Dependencies = platform::di::Deps<BrambletDataState>;
  using Interfaces = platform::di::Types<metagame::ITavexControllerData, framework::IInitializable>;

  explicit BrambletDataStateController(std::shared_ptr<BrambletDataState> data)
      : data_(std::move(data)) {}

  void Initialize() override {}

  game::FamilyData& FamilyData() { return data_->FamilyData; }
  void SetFamilyData(const game::FamilyData& value) { data_->FamilyData = value; }
  game::BrambletData& BrambletData() { return data_->BrambletData; }
  // Overwrites all five values together: to change just Month, start from a copy of the current
  // data, or the name and meters are replaced too.
  void SetBrambletData(const game::BrambletData& value) { data_->BrambletData = value; }

 private:
  std::shared_ptr<BrambletDataState> data_;
};

}  // namespace game
