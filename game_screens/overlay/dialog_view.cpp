/*
 * Fills a speech bubble's texts and places it on screen. With the pointer shown, the sideways
 * offset is taken from the bubble and handed to the pointer.
 */
#include "game_screens/overlay/dialog_view.hpp"

#include <cmath>

#include "game/utilities/extension_methods.hpp"

namespace game_screens::overlay {

void DialogView::BindDialog(std::string characterName, std::string content) {
  if (characterTxt) characterTxt->SetText(std::move(characterName));
  if (contentTxt) contentTxt->SetText(std::move(content));
}

void DialogView::SetPositionFromWorld(platform::Vector3 worldPosition, bool showMarker) {
  constexpr float kMarkerStep = 100;
  GetTransform().SetPosition(game::ExtensionMethods::ToScreenPosition(worldPosition));
  if (markerRect) markerRect->GetGameObject().SetActive(showMarker);
  if (!showMarker || !rootRect || !markerRect) return;
  // Read after SetPosition, which produces the offset, and before the bubble's x is reset to 0.
  const platform::Vector2 anchored = rootRect->AnchoredPosition();
  float x = anchored.x;
  const float width = descriptionRect ? descriptionRect->GetRect().width : 0;
  // At width 400 the bound is 100: x 300 becomes 200, while -50 stays.
  if (std::abs(x) > width * 0.5f - kMarkerStep) x += x >= 0 ? -kMarkerStep : kMarkerStep;
  rootRect->SetAnchoredPosition({0, anchored.y});
  markerRect->SetAnchoredPosition({x, markerRect->AnchoredPosition().y});
  markerRect->SetLocalScale(x < 0 ? platform::Vector3{-1, 1, 1} : platform::Vector3{1, 1, 1});
}

}  // namespace game_screens::overlay
