#pragma once

#include <memory>

#include "platform/core/json.hpp"
#include "platform/ui/text/font.hpp"

// A font in prefab and scene files: {"name", "advance", "lineHeight"} (missing members keep the
// default font's values); null for the default font.
template <>
struct platform::JsonAdapter<std::shared_ptr<const platform::ui::Font>> {
  static Json Write(const std::shared_ptr<const ui::Font>& font);
  static void Read(const Json& in, std::shared_ptr<const ui::Font>& font);
};
