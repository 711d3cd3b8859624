#pragma once

#include <string>

namespace metagame_screens {

// One reward of the starter pack as its list shows it.
struct TavexStartPackItemModel {
  std::string IconAddress;  // the icon's asset key; empty for none
  std::string Value;        // the text shown
};

}  // namespace metagame_screens
