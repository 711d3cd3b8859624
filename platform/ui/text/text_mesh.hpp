#pragma once

#include <string>
#include <utility>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"

namespace platform::ui {

// A text placed in the world rather than on a canvas (a label over a scene object).
class TextMesh : public Component {
 public:
  const std::string& GetText() const noexcept { return text; }
  void SetText(std::string value) { text = std::move(value); }

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<TextMesh>);

  std::string text;
};

REFLECT(TextMesh, text);

}  // namespace platform::ui
