/*
 * Edits a UTF-8 string by decoding it to code points, filtering them and encoding the result. Text
 * set from code is rebuilt from nothing in Assign, while Update adds typed characters to the text
 * already there; both go through Append, which asks Validate about one character at a time.
 * Changed then refreshes the display before it tells listeners. Focus gates the per-frame input,
 * and losing it by deselection, disabling or Return leads to the end-edit event.
 */
#include "platform/ui/controls/input_field.hpp"

#include "platform/input/input.hpp"
#include "platform/ui/events/event_system.hpp"

namespace platform::ui {
namespace {

// UTF-8 to code points; a malformed byte is dropped.
std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = -1;
    if (b < 0x80) {
      extra = 0;
    } else if ((b >> 5) == 0x6) {
      extra = 1;
    } else if ((b >> 4) == 0xE) {
      extra = 2;
    } else if ((b >> 3) == 0x1E) {
      extra = 3;
    }
    // Here the lead byte is not valid or its sequence runs past the end of the string. Only this
    // one byte is skipped, so the bytes after it still get their own chance to start a character.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte: five, four or three for one, two or three
    // further bytes. For C3 A9, C3 gives 3, and 3 shifted by six with 29 hex added is E9 hex.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      ok &= (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (ok) out.push_back(c);
    // After a bad continuation byte the scan moves on by one, not by the whole length, so a good
    // character right behind a broken lead byte is kept.
    i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

// The inverse of Decode: the lead byte carries the high bits and its length mark, and each further
// byte carries six bits. E9 hex becomes C3 A9.
std::string Encode(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Letters of other alphabets count as letters; ASCII punctuation and controls do not.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0xC0; }
char32_t Upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; }
char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

}  // namespace

// Judges `c` only by the text before it, so characters must be offered in order, each accepted one
// being added before the next is asked about.
char32_t InputField::Validate(std::u32string_view current, char32_t c, CharacterValidation mode) {
  if (c == U'\n' || c == U'\r' || c == 0) return 0;
  const char32_t last = current.empty() ? 0 : current.back();
  switch (mode) {
    case CharacterValidation::None:
      return c;
    case CharacterValidation::Integer:
      if (IsDigit(c)) return c;
      return c == U'-' && current.empty() ? c : 0;
    case CharacterValidation::Decimal:
      if (IsDigit(c)) return c;
      if (c == U'-') return current.empty() ? c : 0;
      // The point may come first, so ".5" passes, while the second point of "1.2.3" is refused and
      // leaves "1.23".
      return c == U'.' && current.find(U'.') == std::u32string_view::npos ? c : 0;
    case CharacterValidation::Alphanumeric:
      return IsDigit(c) || IsAsciiLetter(c) ? c : 0;
    case CharacterValidation::Name:
      // Only the start of the text or a space begins a word; an apostrophe does not, so "o'NEIL"
      // becomes "O'neil".
      if (IsLetter(c)) return last == 0 || last == U' ' ? Upper(c) : Lower(c);
      // The space must follow a letter, which refuses leading and doubled spaces but lets a
      // trailing one stand while the next word is awaited.
      if (c == U' ') return IsLetter(last) ? c : 0;
      if (c == U'\'') {
        return IsLetter(last) && current.find(U'\'') == std::u32string_view::npos ? c : 0;
      }
      return 0;
  }
  return 0;
}

bool InputField::Append(std::u32string& current, std::string_view typed) const {
  bool changed = false;
  for (char32_t c : Decode(typed)) {
    // The limit counts accepted characters only: with Integer and a limit of 3, "12a34" gives
    // "123". Text already at or over the limit takes no more.
    if (characterLimit > 0 && current.size() >= static_cast<std::size_t>(characterLimit)) break;
    if (const char32_t v = Validate(current, c, characterValidation)) {
      current.push_back(v);
      changed = true;
    }
  }
  return changed;
}

void InputField::Assign(std::string_view value, bool notify) {
  std::u32string validated;
  Append(validated, value);
  std::string result = Encode(validated);
  // The comparison is made after filtering, so a value that filters down to the present text
  // raises no event.
  if (result == text) return;
  text = std::move(result);
  Changed(notify);
}

void InputField::SetCharacterValidation(CharacterValidation value) {
  characterValidation = value;
  // Running the current text through Assign drops what the new rule refuses, and listeners hear of
  // it only if something was dropped or altered.
  Assign(std::string(text), true);
}

void InputField::SetCharacterLimit(int value) {
  characterLimit = value < 0 ? 0 : value;
  Assign(std::string(text), true);
}

void InputField::SetTextComponent(Text* value) {
  textComponent = value;
  ShowText();
}

void InputField::SetPlaceholder(Graphic* value) {
  placeholder = value;
  ShowText();
}

void InputField::ActivateInputField() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners run, so a listener that deselects or disables the field does not
  // raise the event a second time.
  focused_ = false;
  onEndEdit_.Invoke(text);
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  DeactivateInputField();
  Selectable::OnDeselect();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  if (!focused_) return;
  const input::Input* in = input::Input::Of(GetRuntime());
  if (!in) return;
  std::u32string current = Decode(text);
  bool changed = Append(current, in->InputString());
  // Backspace acts after this frame's typing and removes one whole code point, however many bytes
  // it takes in the stored text.
  if (in->GetKeyDown(input::KeyCode::Backspace) && !current.empty()) {
    current.pop_back();
    changed = true;
  }
  if (changed) {
    text = Encode(current);
    Changed(true);
  }
  // Return is handled after the typed text is stored, so the end-edit listeners receive this
  // frame's characters too.
  if (in->GetKeyDown(input::KeyCode::Return)) {
    EventSystem* system = EventSystem::Of(GetRuntime());
    // A field can be focused through ActivateInputField without being the selection; then the
    // selection is left alone and the edit is ended directly.
    if (system && system->CurrentSelectedGameObject() == &GetGameObject()) {
      system->SetSelectedGameObject(nullptr);  // deselecting ends the edit
    } else {
      DeactivateInputField();
    }
  }
}

void InputField::Changed(bool notify) {
  ShowText();
  if (notify) onValueChanged_.Invoke(text);
}

void InputField::ShowText() {
  if (Text* t = textComponent.Get()) t->SetText(text);
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text.empty());
}

}  // namespace platform::ui
