/*
 * Checks that a session refuses to start without a display, then starts on the dummy driver once
 * the settings ask for it.
 */
#include "platform/desktop/sdl_session.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/desktop/no_display_error.hpp"

namespace platform::desktop {
namespace {

// Unsets an environment variable for a scope.
class Unset {
 public:
  explicit Unset(const char* name) : name_(name) {
    // Copied before unsetenv, which may invalidate the pointer getenv returned.
    if (const char* value = std::getenv(name)) old_ = value;
    unsetenv(name);
  }
  ~Unset() {
    if (old_) setenv(name_, old_->c_str(), 1);
  }
  Unset(const Unset&) = delete;
  Unset& operator=(const Unset&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SdlSession, WithoutADisplayItSaysSoUnlessAnInvisibleWindowWillDo) {
  // SDL_VIDEODRIVER goes too, since a driver named there counts as asked for and would skip the
  // display check.
  Unset display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
  DesktopSettings settings;
  try {
    SdlSession session(settings);
    ADD_FAILURE() << "opened";
  } catch (const NoDisplayError& e) {
    EXPECT_STREQ(e.what(), "no display (set DISPLAY or WAYLAND_DISPLAY)");
  }
  settings.allowOffscreen = true;
  settings.videoDriver = "dummy";
  SdlSession session(settings);
  EXPECT_TRUE(SdlSession::InvisibleVideo());
}

}  // namespace
}  // namespace platform::desktop
