#pragma once

#include <string>

namespace metagame_screens {

// What a collected quest grants. The members are the cell's JSON keys; nothing changes them
// once the table is read.
class IReward {
 public:
  virtual ~IReward() = default;

  // A currency id or an item id of the inventory.
  std::string Id;
  int Value = 0;
  // Asset key of the reward's icon sprite.
  std::string Image;

 protected:
  IReward() = default;
};

}  // namespace metagame_screens
