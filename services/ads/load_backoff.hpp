#pragma once

namespace services {

// The wait before retrying a failed ad load: 8 s after the first failure, doubling after each
// further one up to 64 s; a successful load starts again from 8 s.
class LoadBackoff {
 public:
  static constexpr int MinSeconds = 8;
  static constexpr int MaxSeconds = 64;

  // The wait for this failure; the next one waits twice as long (up to the maximum).
  int NextWait() {
    const int wait = current_;
    current_ = current_ * 2 < MaxSeconds ? current_ * 2 : MaxSeconds;
    return wait;
  }
  void Reset() { current_ = MinSeconds; }
  int Current() const { return current_; }

 private:
  int current_ = MinSeconds;
};

}  // namespace services
