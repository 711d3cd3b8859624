#pragma once

// Test support: events as the window system would send them, queued for the front end's next
// BeginFrame. Coordinates are the window's (points from its upper left corner).

#include <string>

namespace platform::desktop {
class DesktopWindow;
}

namespace platform::desktop::testing {

void PushMouseButton(const DesktopWindow& window, bool down, int x, int y);
void PushMouseMove(const DesktopWindow& window, int x, int y);
void PushWheel(const DesktopWindow& window, int x, int y, float notchesUp);
// Committed text, and a composition still being typed in an input method.
void PushText(const std::string& text);
void PushComposition(const std::string& text);
void PushEscape(bool down);
void PushQuit();
void PushFocusLost(const DesktopWindow& window);
// Minimising and restoring the window.
void PushMinimised(const DesktopWindow& window);
void PushRestored(const DesktopWindow& window);
// Resizes the window (its size-changed event follows).
void Resize(const DesktopWindow& window, int width, int height);

}  // namespace platform::desktop::testing
