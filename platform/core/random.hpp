#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace platform {

// A source of uniform random numbers with the engine's semantics. Injected so tests script or
// seed it.
class IRandom {
 public:
  virtual ~IRandom() = default;
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  // A float in [minInclusive, maxInclusive].
  virtual float Range(float minInclusive, float maxInclusive) = 0;
  // A float in [0, 1].
  virtual float Value() = 0;
};

// A Mersenne Twister. Without a seed it is seeded from the device's entropy source.
class SeededRandom final : public IRandom {
 public:
  SeededRandom();
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

  int Range(int minInclusive, int maxExclusive) override;
  float Range(float minInclusive, float maxInclusive) override;
  float Value() override;

 private:
  std::mt19937 engine_;
};

// Returns the values it was given, in order, for tests that need particular draws. A value must
// lie in the range asked for (std::logic_error otherwise, and when none is left). An empty
// integer range returns its minimum without taking a value, as SeededRandom draws nothing then.
class ScriptedRandom final : public IRandom {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<double> values) : values_(values) {}

  void Push(double value) { values_.push_back(value); }
  std::size_t Remaining() const { return values_.size(); }

  int Range(int minInclusive, int maxExclusive) override;
  float Range(float minInclusive, float maxInclusive) override;
  float Value() override { return Range(0.0f, 1.0f); }

 private:
  double Next();

  std::deque<double> values_;
};

}  // namespace platform
