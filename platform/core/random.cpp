/*
 * Implements two sources of random numbers: one draws from a Mersenne Twister, the other replays a
 * queue of given values. The scripted one checks each value against the requested range and throws
 * instead of adjusting it, so a script that no longer fits the calling code fails at that draw.
 */
#include "platform/core/random.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {

SeededRandom::SeededRandom() : engine_(std::random_device{}()) {}

int SeededRandom::Range(int minInclusive, int maxExclusive) {
  if (minInclusive >= maxExclusive) return minInclusive;
  // The distribution includes both ends, hence the - 1. It cannot overflow, because maxExclusive
  // is greater than minInclusive here.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float SeededRandom::Range(float minInclusive, float maxInclusive) {
  // Reversed bounds work too: from 5 to 1 with a Value of 0.25 gives 4.
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

float SeededRandom::Value() {
  // Both ends included, as the engine's value is.
  return static_cast<float>(static_cast<double>(engine_()) /
                            static_cast<double>(std::mt19937::max()));
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
  if (minInclusive >= maxExclusive) return minInclusive;
  const double value = Next();
  // A fraction such as 2.5 differs from its floor, and NaN differs from everything, so both are
  // rejected. What passes fits an int, which the cast below relies on.
  if (value != std::floor(value) || value < minInclusive || value >= maxExclusive) {
    throw std::logic_error("ScriptedRandom: " + std::to_string(value) + " is not an integer in [" +
                           std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) +
                           ")");
  }
  return static_cast<int>(value);
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive) {
  const float value = static_cast<float>(Next());
  // The test is negated as a whole so that NaN, which fails both comparisons, also throws. Taking
  // min and max accepts bounds in either order.
  if (!(value >= std::min(minInclusive, maxInclusive) &&
        value <= std::max(minInclusive, maxInclusive))) {
    throw std::logic_error("ScriptedRandom: " + std::to_string(value) + " is outside [" +
                           std::to_string(minInclusive) + ", " + std::to_string(maxInclusive) +
                           "]");
  }
  return value;
}

double ScriptedRandom::Next() {
  if (values_.empty()) throw std::logic_error("ScriptedRandom: no scripted value left");
  const double value = values_.front();
  // The value is used up before the caller checks its range, so a rejected one is not offered
  // again.
  values_.pop_front();
  return value;
}

}  // namespace platform
