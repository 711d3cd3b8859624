#pragma once

#include <string>

#include "platform/core/reflect.hpp"

namespace metagame {

// One item category; row order is the order of the collection screen's category buttons.
struct TavexCategoryItemRecord {
  std::string Id;
  std::string Icon;
  std::string Title;
};
REFLECT(TavexCategoryItemRecord, Id, Icon, Title);

}  // namespace metagame
