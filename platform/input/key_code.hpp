#pragma once

namespace platform::input {

// The keys the game reads: the device's back key (Escape) and the editing keys of text input.
enum class KeyCode { Backspace, Return, Escape };

inline constexpr int kKeyCodeCount = 3;

}  // namespace platform::input
