#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace platform {

// Test support: sets the process's local time zone (a POSIX TZ value such as "ABC-7" for
// UTC+07:00, or "EST5EDT,M3.2.0,M11.1.0" for a zone with daylight saving) while it lives.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~ScopedTimeZone() {
    if (saved_) {
      ::setenv("TZ", saved_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> saved_;
};

}  // namespace platform
