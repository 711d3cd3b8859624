/*
 * Keeps a list of options and a chosen index and refreshes the caption when either changes, while
 * a left click works the open flag.
 */
#include "platform/ui/controls/dropdown.hpp"

#include <algorithm>

#include "platform/ui/events/pointer_event_data.hpp"

namespace platform::ui {

// The index goes back to 0 without telling the value listeners.
void Dropdown::ClearOptions() {
  options.clear();
  value = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& added) {
  options.insert(options.end(), added.begin(), added.end());
  RefreshShownValue();
}

void Dropdown::Set(int index, bool notify) {
  // With no options the upper bound would be -1, below the lower one, so that case is handled
  // apart; with three options, index 7 becomes 2.
  index = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  if (index == value) return;
  value = index;
  // The caption is brought up to date first, so listeners find it showing the new choice.
  RefreshShownValue();
  if (notify) onValueChanged_.Invoke(value);
}

void Dropdown::RefreshShownValue() {
  // An index outside the list, such as 0 in an empty one, blanks the caption and turns its image
  // off.
  const OptionData* chosen = value >= 0 && value < static_cast<int>(options.size())
                                 ? &options[static_cast<std::size_t>(value)]
                                 : nullptr;
  if (Text* caption = captionText.Get()) caption->SetText(chosen ? chosen->text : std::string());
  if (Image* image = captionImage.Get()) {
    image->SetSprite(chosen ? chosen->image : nullptr);
    image->SetEnabled(chosen && chosen->image);
  }
}

void Dropdown::SetCaptionText(Text* caption) {
  captionText = caption;
  RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
  captionImage = image;
  RefreshShownValue();
}

void Dropdown::Show() {
  if (IsActiveAndEnabled() && IsInteractable()) expanded_ = true;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (expanded_) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

}  // namespace platform::ui
