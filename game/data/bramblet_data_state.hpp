#pragma once

#include <optional>
#include <string>

#include "metagame/data/tavex_local_data.hpp"
#include "platform/core/reflect.hpp"

namespace game {

struct FamilyData {
  // 0 until a family is chosen; 1 the left family, 2 the right one.
  int FamilyIndex = 0;
};
REFLECT(FamilyData, FamilyIndex);

struct BrambletData {
  std::optional<std::string> Name;
  std::optional<std::string> Characteristic;
  float HeavenPoint = 0;
  float HellPoint = 0;
  // The pet's age in months.
  int Month = 6;
};
REFLECT(BrambletData, Name, Characteristic, HeavenPoint, HellPoint, Month);

class BrambletDataStateController;

// The pet: its family, name, characteristic, meters and age. The constructor's values are a new
// player's.
class BrambletDataState : public metagame::TavexLocalData<BrambletDataStateController> {
 public:
  game::FamilyData FamilyData;
  game::BrambletData BrambletData;
};
REFLECT(BrambletDataState, FamilyData, BrambletData);

}  // namespace game
