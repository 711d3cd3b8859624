#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/selectable.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/events/ui_event.hpp"
#include "platform/ui/text/text.hpp"

namespace platform::ui {

// A choice among a list of options. The chosen option's text (and image) show in the caption; a
// click (while interactable) opens or closes the list, which the front end draws from Options()
// and answers with SetValue.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<const Sprite> image;
  };
  using DropdownEvent = UIEvent<int>;

  const std::vector<OptionData>& Options() const noexcept { return options; }
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& added);

  // The chosen option's index; 0 while there are none.
  int Value() const noexcept { return value; }
  // Clamped to the options; tells the listeners when it changes.
  void SetValue(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }
  // Shows the chosen option in the caption.
  void RefreshShownValue();

  Text* CaptionText() const noexcept { return captionText.Get(); }
  void SetCaptionText(Text* value);
  Image* CaptionImage() const noexcept { return captionImage.Get(); }
  void SetCaptionImage(Image* value);

  bool IsExpanded() const noexcept { return expanded_; }
  void Show();
  void Hide() { expanded_ = false; }

  DropdownEvent& OnValueChanged() noexcept { return onValueChanged_; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override { RefreshShownValue(); }
  void OnDisable() override;

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<Dropdown>);

  void Set(int index, bool notify);

  std::vector<OptionData> options;
  int value = 0;
  Ref<Text> captionText;
  Ref<Image> captionImage;
  bool expanded_ = false;
  DropdownEvent onValueChanged_;
};

REFLECT(Dropdown::OptionData, text, image);
REFLECT_DERIVED(Dropdown, Selectable, options, value, captionText, captionImage);

}  // namespace platform::ui
