#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include "platform/core/color.hpp"
#include "platform/di/deps.hpp"

namespace framework {

enum class LogLevel : std::int32_t { LOG = 1, WARNING = 2, ERROR = 3, EXCEPTION = 4 };

// The logging contract handed to nearly every service. Colour travels as rich-text markup inside
// the message. Implementations may be called from any thread.
class ILogService {
 public:
  virtual ~ILogService() = default;

  virtual void Log(std::string_view logContent, LogLevel logLevel = LogLevel::LOG) = 0;
  virtual void LogWithColor(std::string_view logContent,
                            std::optional<platform::Color> c = std::nullopt) = 0;
  virtual void Warning(std::string_view logContent) = 0;
  virtual void Error(std::string_view logContent) = 0;
  virtual void Exception(const std::exception& exception) = 0;
};

// Writes to the engine console. Stateless; the console itself serialises writers.
class LogService final : public ILogService {
 public:
  using Interfaces = platform::di::Types<ILogService>;

  LogService();

  // Level EXCEPTION writes nothing (exceptions go through Exception); a value outside the four
  // levels throws std::out_of_range.
  void Log(std::string_view logContent, LogLevel logLevel = LogLevel::LOG) override;
  // White when no colour is given; alpha is ignored.
  void LogWithColor(std::string_view logContent,
                    std::optional<platform::Color> c = std::nullopt) override;
  void Warning(std::string_view logContent) override;
  void Error(std::string_view logContent) override;
  void Exception(const std::exception& exception) override;
};

}  // namespace framework
