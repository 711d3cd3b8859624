#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/device/system_language.hpp"

namespace platform::device {

// The application facade: facts about the app and the device, addresses and quitting.
class IApplication {
 public:
  using DeepLinkHandler = std::function<void(const std::string& url)>;
  using HandlerId = int;

  virtual ~IApplication() = default;

  virtual const std::string& ProductName() const = 0;
  virtual const std::string& Identifier() const = 0;
  virtual const std::string& DeviceModel() const = 0;
  // The name of the way the app was installed ("Store", "DeveloperBuild", ...).
  virtual const std::string& InstallMode() const = 0;
  virtual SystemLanguage Language() const = 0;

  // Hands an address to the system (a browser, the store).
  virtual void OpenUrl(std::string_view url) = 0;
  // The address the app was launched with; empty when none.
  virtual const std::string& AbsoluteUrl() const = 0;
  // Deep links that arrive while the app runs. Removing a handler during delivery is safe.
  virtual HandlerId AddDeepLinkHandler(DeepLinkHandler handler) = 0;
  virtual void RemoveDeepLinkHandler(HandlerId id) = 0;

  virtual void Quit() = 0;
};

}  // namespace platform::device
