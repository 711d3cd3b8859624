#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/event_value.hpp"

namespace services {

// The analytics user properties: values by the snake_case form of their names. Each change is
// also kept in ChangedProps until the next tracked event carries it, and announced to the
// PropertyChanged handlers under the name the caller gave. Main thread only.
class UserProperties {
 public:
  using PropertyChangedHandler = std::function<void(const std::string& propertyName)>;

  // The indexer: sets any property by name. A none value, or a value equal to the stored one,
  // changes nothing; the answer tells whether anything changed.
  bool Set(std::string_view name, EventValue value);

  // The stored value when it is of type T (int32, int64, bool, float, double, std::string); the
  // type's default (none for text) when absent, or after an error line when it is of another type.
  template <class T>
  std::optional<T> Get(std::string_view name) const;

  std::optional<std::string> UserId() const { return Get<std::string>("UserId"); }

  bool SetGameBundleId(std::optional<std::string> v) {
    return Set("GameBundleId", ToEventValue(v));
  }
  bool SetGameVersionName(std::optional<std::string> v) {
    return Set("GameVersionName", ToEventValue(v));
  }
  bool SetGameVersionCode(std::optional<std::string> v) {
    return Set("GameVersionCode", ToEventValue(v));
  }
  bool SetGameIsTestflight(bool v) { return Set("GameIsTestflight", v); }
  bool SetGameInstallMode(std::optional<std::string> v) {
    return Set("GameInstallMode", ToEventValue(v));
  }
  bool SetPlatformName(std::optional<std::string> v) {
    return Set("PlatformName", ToEventValue(v));
  }
  bool SetPlatformVersion(std::optional<std::string> v) {
    return Set("PlatformVersion", ToEventValue(v));
  }
  bool SetDeviceLanguage(std::optional<std::string> v) {
    return Set("DeviceLanguage", ToEventValue(v));
  }
  bool SetDeviceLocale(std::optional<std::string> v) {
    return Set("DeviceLocale", ToEventValue(v));
  }
  bool SetDeviceCountry(std::optional<std::string> v) {
    return Set("DeviceCountry", ToEventValue(v));
  }
  bool SetDeviceModel(std::optional<std::string> v) { return Set("DeviceModel", ToEventValue(v)); }
  bool SetDeviceMake(std::optional<std::string> v) { return Set("DeviceMake", ToEventValue(v)); }
  bool SetDeviceFamily(std::optional<std::string> v) {
    return Set("DeviceFamily", ToEventValue(v));
  }
  bool SetDeviceVendorId(std::optional<std::string> v) {
    return Set("DeviceVendorId", ToEventValue(v));
  }
  bool SetDeviceAdvertisingId(std::optional<std::string> v) {
    return Set("DeviceAdvertisingId", ToEventValue(v));
  }
  bool SetInstallId(std::optional<std::string> v) { return Set("InstallId", ToEventValue(v)); }
  bool SetInstallDate(std::optional<std::string> v) { return Set("InstallDate", ToEventValue(v)); }
  bool SetInstallAge(std::int32_t v) { return Set("InstallAge", v); }
  bool SetInstallTimestamp(double v) { return Set("InstallTimestamp", v); }

  // Changes since the last tracked event, by snake_case key.
  EventData& ChangedProps() { return changedProps_; }

  void AddPropertyChangedHandler(PropertyChangedHandler handler);

 private:
  const EventValue* Find(std::string_view name) const;
  static void ReportWrongType(std::string_view key, std::string_view askedType);

  EventData store_;
  EventData changedProps_;
  std::vector<PropertyChangedHandler> propertyChanged_;
};

namespace detail {
template <class T>
constexpr std::string_view PropertyTypeName() {
  if constexpr (std::is_same_v<T, std::string>) return "System.String";
  if constexpr (std::is_same_v<T, bool>) return "System.Boolean";
  if constexpr (std::is_same_v<T, std::int32_t>) return "System.Int32";
  if constexpr (std::is_same_v<T, std::int64_t>) return "System.Int64";
  if constexpr (std::is_same_v<T, float>) return "System.Single";
  if constexpr (std::is_same_v<T, double>) return "System.Double";
}
}  // namespace detail

template <class T>
std::optional<T> UserProperties::Get(std::string_view name) const {
  static_assert(!detail::PropertyTypeName<T>().empty(), "not a user-property type");
  const EventValue* value = Find(name);
  if (value == nullptr || std::holds_alternative<std::monostate>(*value)) return std::nullopt;
  if (const T* typed = std::get_if<T>(value)) return *typed;
  ReportWrongType(name, detail::PropertyTypeName<T>());
  return std::nullopt;
}

}  // namespace services
