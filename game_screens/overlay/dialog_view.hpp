#pragma once

#include <string>

#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/text/text.hpp"

namespace game_screens::overlay {

// A speech bubble: the speaker's name, the line and a pointer towards the speaker.
class DialogView : public platform::Component {
 public:
  void BindDialog(std::string characterName, std::string content);
  // Places the bubble at the screen point of `worldPosition`; with the pointer shown, the bubble
  // moves sideways onto its anchor reference at that height and the pointer stands where the
  // speaker is (one step of 100 towards the middle when it lies past the text's half width less
  // 100), mirrored on the left.
  void SetPositionFromWorld(platform::Vector3 worldPosition, bool showMarker);

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<DialogView>);

  platform::Ref<platform::RectTransform> rootRect;
  platform::Ref<platform::RectTransform> markerRect;
  platform::Ref<platform::RectTransform> descriptionRect;
  platform::Ref<platform::ui::Text> characterTxt;
  platform::Ref<platform::ui::Text> contentTxt;
};
REFLECT(DialogView, rootRect, markerRect, descriptionRect, characterTxt, contentTxt);

}  // namespace game_screens::overlay
