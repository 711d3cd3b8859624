#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/sdk/event.hpp"
#include "platform/sdk/text_values.hpp"

namespace platform::sdk::bytebrew {

// A custom user data attribute: a whole number, a floating-point number, a text or a flag.
using AttributeValue = std::variant<std::int32_t, double, std::string, bool>;

// The ByteBrew SDK as the ByteBrew tracker and remote configuration use it; calls are made on
// the main thread. Remote values arrive after initialisation, announced by remoteConfigsUpdated
// on the main thread.
class IByteBrew {
 public:
  virtual ~IByteBrew() = default;

  virtual void InitializeByteBrew(const std::string& appId, const std::string& sdkKey) = 0;
  virtual bool IsByteBrewInitialized() const = 0;
  virtual void NewCustomEvent(const std::string& name) = 0;
  virtual void NewCustomEvent(const std::string& name, const TextValues& values) = 0;
  virtual void SetCustomUserDataAttribute(const std::string& key, const AttributeValue& value) = 0;
  // The remote value of `key`, or `defaultValue` when it has none.
  virtual std::string GetRemoteConfigForKey(const std::string& key,
                                            const std::string& defaultValue) const = 0;
  virtual Event<>& RemoteConfigsUpdated() = 0;
};

}  // namespace platform::sdk::bytebrew
