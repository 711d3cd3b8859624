/*
 * Stores properties under snake_case keys, so UserId and user_id reach the same entry. A real
 * change goes into the store and the pending changes before the handlers hear of it, so a handler
 * already reads the new value.
 */
#include "services/analytics/user_properties.hpp"

#include <fmt/format.h>

#include "framework/utilities/string_extension.hpp"
#include "platform/core/console.hpp"

namespace services {

bool UserProperties::Set(std::string_view name, EventValue value) {
  if (std::holds_alternative<std::monostate>(value)) return false;
  const std::string key = framework::StringExtension::ToSnakeCase(name);
  if (auto stored = store_.find(key); stored != store_.end() && stored->second == value) {
    return false;
  }
  // Copied here first, because the next line moves the value away.
  store_[key] = value;
  changedProps_[key] = std::move(value);
  const std::string propertyName(name);
  // A handler must not add another handler from inside this loop: growing the vector would
  // invalidate the iteration.
  for (const auto& handler : propertyChanged_) handler(propertyName);
  return true;
}

void UserProperties::AddPropertyChangedHandler(PropertyChangedHandler handler) {
  propertyChanged_.push_back(std::move(handler));
}

const EventValue* UserProperties::Find(std::string_view name) const {
  auto found = store_.find(framework::StringExtension::ToSnakeCase(name));
  // The pointer leads into the store, so use it before the entry changes.
  return found == store_.end() ? nullptr : &found->second;
}

void UserProperties::ReportWrongType(std::string_view key, std::string_view askedType) {
  platform::Console::LogError(fmt::format("attempted to get {0} by wrong type {1}",
                                          framework::StringExtension::ToSnakeCase(key), askedType));
}

}  // namespace services
