#pragma once

#include <string>
#include <string_view>

#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/selectable.hpp"
#include "platform/ui/events/ui_event.hpp"
#include "platform/ui/text/text.hpp"

namespace platform::ui {

// A single-line text entry. Pressing it focuses it (it becomes the event system's selection);
// while focused it takes the text typed each frame, Backspace deletes the last character and
// Return ends the edit. Every character, typed or set, goes through the validation and the
// character limit. The text shows in its text component; the placeholder graphic shows while the
// text is empty.
//
// Validation:
//   None          anything but line breaks;
//   Integer       digits, and a minus sign first;
//   Decimal       digits, one decimal point, and a minus sign first;
//   Alphanumeric  ASCII letters and digits;
//   Name          a person's name: letters (any alphabet), single spaces and one apostrophe
//                 between letters, each word capitalised and the rest of it in lower case
//                 (ASCII letters).
class InputField : public Selectable {
 public:
  enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name };
  using SubmitEvent = UIEvent<const std::string&>;
  using OnChangeEvent = UIEvent<const std::string&>;

  const std::string& GetText() const noexcept { return text; }
  // Validates and limits the text; tells the value-changed listeners when it changes.
  void SetText(std::string_view value) { Assign(value, true); }
  void SetTextWithoutNotify(std::string_view value) { Assign(value, false); }

  CharacterValidation GetCharacterValidation() const noexcept { return characterValidation; }
  // Revalidates the current text.
  void SetCharacterValidation(CharacterValidation value);
  // 0: no limit; otherwise the most characters (code points) the text holds.
  int CharacterLimit() const noexcept { return characterLimit; }
  void SetCharacterLimit(int value);

  Text* TextComponent() const noexcept { return textComponent.Get(); }
  void SetTextComponent(Text* value);
  Graphic* Placeholder() const noexcept { return placeholder.Get(); }
  void SetPlaceholder(Graphic* value);

  bool IsFocused() const noexcept { return focused_; }
  void ActivateInputField();
  // Ends the edit: the end-edit listeners get the text.
  void DeactivateInputField();

  OnChangeEvent& OnValueChanged() noexcept { return onValueChanged_; }
  SubmitEvent& OnEndEdit() noexcept { return onEndEdit_; }

  // The validated form of `c` appended to `current`, or 0 when it is refused.
  static char32_t Validate(std::u32string_view current, char32_t c, CharacterValidation mode);

  void OnSelect() override;
  void OnDeselect() override;
  void OnEnable() override { ShowText(); }
  void OnDisable() override;
  void Update() override;

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<InputField>);

  void Assign(std::string_view value, bool notify);
  // Appends the typed characters that pass; true when the text changed.
  bool Append(std::u32string& current, std::string_view typed) const;
  void Changed(bool notify);
  void ShowText();

  std::string text;
  CharacterValidation characterValidation = CharacterValidation::None;
  int characterLimit = 0;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  bool focused_ = false;
  OnChangeEvent onValueChanged_;
  SubmitEvent onEndEdit_;
};

REFLECT_DERIVED(InputField, Selectable, text, characterValidation, characterLimit, textComponent,
                placeholder);

}  // namespace platform::ui
