#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform::sdk::firebase {

// One typed event parameter: an integer, a floating-point number or a text.
struct Parameter {
  using Value = std::variant<std::int64_t, double, std::string>;

  template <std::integral I>
  requires(!std::same_as<I, bool>) Parameter(std::string n, I v)
      : name(std::move(n)), value(static_cast<std::int64_t>(v)) {}
  template <std::floating_point F>
  Parameter(std::string n, F v) : name(std::move(n)), value(static_cast<double>(v)) {}
  Parameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  Parameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}

  std::string name;
  Value value;
};

// Firebase Analytics as the Firebase tracker uses it; calls are made on the main thread.
class IFirebaseAnalytics {
 public:
  virtual ~IFirebaseAnalytics() = default;

  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const Parameter& parameter) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace platform::sdk::firebase
