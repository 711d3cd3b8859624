/*
 * Turns log calls into console entries, choosing the console method by level. Warning and Error go
 * through Log, while exceptions go straight to the console. Coloured text is written at the plain
 * level, inside a colour tag whose hex digits come from converting each channel to a byte.
 */
#include "framework/log_service.hpp"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/core/console.hpp"

namespace framework {
namespace {

// component × 255 truncated toward zero to a 32-bit integer (saturating, NaN as 0, as the
// device's float conversion does), keeping the low eight bits.
std::uint8_t ColorByte(float component) {
  // For example, 0.5 gives 127.5 and then 127 (7F), while 2 gives 510, whose low byte is 254 (FE).
  const float scaled = component * 255.0f;
  std::int32_t whole = 0;
  // Casting NaN or an out-of-range float to an integer is undefined in C++, so those cases are
  // settled before the cast.
  if (std::isnan(scaled)) {
    whole = 0;
  } else if (scaled >= 2147483648.0f) {
    whole = std::numeric_limits<std::int32_t>::max();
  } else if (scaled <= -2147483648.0f) {
    whole = std::numeric_limits<std::int32_t>::min();
  } else {
    whole = static_cast<std::int32_t>(scaled);
  }
  // The unsigned step gives negatives a defined bit pattern: -127 ends in 0x81.
  return static_cast<std::uint8_t>(static_cast<std::uint32_t>(whole) & 0xFFu);
}

}  // namespace

LogService::LogService() { platform::Console::Log("--Init Log service!--"); }

void LogService::Log(std::string_view logContent, LogLevel logLevel) {
  switch (logLevel) {
    case LogLevel::LOG:
      platform::Console::Log(logContent);
      return;
    case LogLevel::WARNING:
      platform::Console::LogWarning(logContent);
      return;
    case LogLevel::ERROR:
      platform::Console::LogError(logContent);
      return;
    case LogLevel::EXCEPTION:
      return;
  }
  // Reached only by a value cast from outside the enumeration, since each case above returns.
  throw std::out_of_range(
      fmt::format("logLevel: {} is not a log level", static_cast<std::int32_t>(logLevel)));
}

void LogService::LogWithColor(std::string_view logContent, std::optional<platform::Color> c) {
  const platform::Color color = c.value_or(platform::Color{1, 1, 1, 1});
  platform::Console::Log(fmt::format("<color=#{0:02X}{1:02X}{2:02X}>{3}</color>",
                                     ColorByte(color.r), ColorByte(color.g), ColorByte(color.b),
                                     logContent));
}

void LogService::Warning(std::string_view logContent) { Log(logContent, LogLevel::WARNING); }

void LogService::Error(std::string_view logContent) { Log(logContent, LogLevel::ERROR); }

void LogService::Exception(const std::exception& exception) {
  platform::Console::LogException(exception);
}

}  // namespace framework
