#pragma once

#include "platform/core/date_time.hpp"

namespace platform {

// The wall clock. Everything that reads "now" takes one of these, so tests set the time.
class ISystemClock {
 public:
  virtual ~ISystemClock() = default;
  virtual DateTime Now() const = 0;     // local time
  virtual DateTime UtcNow() const = 0;  // universal time
};

class SystemClock final : public ISystemClock {
 public:
  DateTime Now() const override;
  DateTime UtcNow() const override;
};

// A clock that only moves when told. It keeps universal time; Now() is that instant in the
// device's zone, so a local time set with SetNow reads back unchanged.
class ManualSystemClock final : public ISystemClock {
 public:
  ManualSystemClock();  // 2026-01-01T00:00:00Z
  explicit ManualSystemClock(DateTime now);

  DateTime Now() const override { return utcNow_.ToLocalTime(); }
  DateTime UtcNow() const override { return utcNow_; }

  // Universal and unspecified values are taken as universal time, local values as local time.
  void SetNow(DateTime now);
  void Advance(TimeSpan by) { utcNow_ = utcNow_ + by; }

 private:
  DateTime utcNow_;
};

}  // namespace platform
