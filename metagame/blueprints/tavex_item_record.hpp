#pragma once

#include <string>

#include "platform/core/reflect.hpp"

namespace metagame {

// One collectable item; items are grouped, and one is chosen, per category.
struct TavexItemRecord {
  std::string Id;
  std::string Name;
  std::string Description;
  std::string ImageAddress;
  std::string Category;
  // Owned from the start, and the fallback choice of its category.
  bool IsDefaultItem = false;
};
REFLECT(TavexItemRecord, Id, Name, Description, ImageAddress, Category, IsDefaultItem);

}  // namespace metagame
