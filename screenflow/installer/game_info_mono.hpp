#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/text/text.hpp"

namespace screenflow {

// Fills the label on its object with the build label, then hides its object: the label is
// ready but hidden unless something shows the object again.
class GameInfoMono : public platform::Component {
 public:
  void Start() override;

 private:
  platform::Ref<platform::ui::Text> gameInfoText;
};

}  // namespace screenflow
