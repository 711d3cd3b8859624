/*
 * Makes and reads the install facts kept in the player preferences. InstallId writes the id and
 * the date together on its first call, and InstallDate turns the stored text back into a date, so
 * InstallId has to run first on a new installation. The first-launch mark has a key of its own.
 */
#include "services/analytics/device_info.hpp"

#include <charconv>
#include <stdexcept>

#include "platform/core/guid.hpp"

namespace services {
namespace {

// Reads 1 to maxDigits decimal digits at `at`, then expects `separator` (none at the end).
bool ReadNumber(std::string_view text, std::size_t& at, std::size_t maxDigits, char separator,
                int& value) {
  const std::size_t begin = at;
  while (at < text.size() && at - begin < maxDigits && text[at] >= '0' && text[at] <= '9') ++at;
  if (at == begin) return false;
  // The callers allow four digits at most, so the value fits an int.
  std::from_chars(text.data() + begin, text.data() + at, value);
  // The last number must end the text: "07 PM" stops at the space and is refused.
  if (separator == '\0') return at == text.size();
  if (at >= text.size() || text[at] != separator) return false;
  ++at;
  return true;
}

}  // namespace

DeviceInfo::DeviceInfo(std::shared_ptr<platform::storage::IPlayerPrefs> prefs,
                       std::shared_ptr<platform::ISystemClock> clock,
                       std::shared_ptr<platform::IRandom> random)
    : prefs_(std::move(prefs)), clock_(std::move(clock)), random_(std::move(random)) {}

std::string DeviceInfo::InstallId() {
  // The id key guards both writes, so later calls never move the install date.
  if (!prefs_->HasKey(InstallIdKey)) {
    prefs_->SetString(InstallIdKey, platform::Guid::NewGuid(*random_).ToString('D'));
    prefs_->SetString(InstallDateKey, clock_->UtcNow().ToString(InstallDateFormat));
  }
  return prefs_->GetString(InstallIdKey);
}

bool DeviceInfo::IsFirstLaunch() {
  // Only the key's presence counts, so a second call in the same run already gives false.
  if (prefs_->HasKey(FirstLaunchKey)) return false;
  prefs_->SetInt(FirstLaunchKey, 1);
  return true;
}

std::optional<platform::DateTime> DeviceInfo::InstallDate() const {
  if (!prefs_->HasKey(InstallDateKey)) return std::nullopt;
  return ParseInstallDate(prefs_->GetString(InstallDateKey));
}

std::optional<platform::DateTime> DeviceInfo::ParseInstallDate(std::string_view text) {
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  std::size_t at = 0;
  // Each read moves at past its separator, and the first failure ends the chain.
  if (!ReadNumber(text, at, 2, '/', month) || !ReadNumber(text, at, 2, '/', day) ||
      !ReadNumber(text, at, 4, ' ', year) || !ReadNumber(text, at, 2, ':', hour) ||
      !ReadNumber(text, at, 2, ':', minute) || !ReadNumber(text, at, 2, '\0', second)) {
    return std::nullopt;
  }
  // Digits alone make no date: 02/30/2026 passes the reads above and is refused here.
  try {
    return platform::DateTime(year, month, day, hour, minute, second, platform::DateTimeKind::Utc);
  } catch (const std::out_of_range&) {
    return std::nullopt;  // a date outside the calendar
  }
}

}  // namespace services
