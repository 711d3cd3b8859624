#pragma once

namespace platform::media {

// A point in time on a track. A marker class that is also an INotification is delivered to the
// track's receivers when the play head passes it; its fields come from the sequence file.
class Marker {
 public:
  virtual ~Marker() = default;

  double Time() const noexcept { return time_; }
  void SetTime(double time) noexcept { time_ = time; }

 private:
  double time_ = 0;
};

}  // namespace platform::media
