#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/device/application.hpp"

namespace platform::device {

struct ApplicationSettings {
  std::string ProductName = "Bramblet";
  std::string Identifier = "com.bramblet.game";
  std::string DeviceModel = "Linux desktop";
  std::string InstallMode = "Store";
  // None: from the locale of the environment.
  std::optional<SystemLanguage> Language;
  std::string LaunchUrl;
};

// The application on the desktop and in tests. Opened addresses are written to the console and
// kept; deep links arrive through ActivateDeepLink; Quit runs the quit handler the app set.
class DesktopApplication final : public IApplication {
 public:
  explicit DesktopApplication(ApplicationSettings settings = {});

  const std::string& ProductName() const override { return settings_.ProductName; }
  const std::string& Identifier() const override { return settings_.Identifier; }
  const std::string& DeviceModel() const override { return settings_.DeviceModel; }
  const std::string& InstallMode() const override { return settings_.InstallMode; }
  SystemLanguage Language() const override { return language_; }
  void OpenUrl(std::string_view url) override;
  const std::string& AbsoluteUrl() const override { return settings_.LaunchUrl; }
  HandlerId AddDeepLinkHandler(DeepLinkHandler handler) override;
  void RemoveDeepLinkHandler(HandlerId id) override;
  void Quit() override;

  // A deep link arriving: it becomes the absolute address and goes to every handler.
  void ActivateDeepLink(std::string url);
  void SetQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  ApplicationSettings settings_;
  SystemLanguage language_;
  std::vector<std::pair<HandlerId, DeepLinkHandler>> handlers_;
  HandlerId nextHandler_ = 1;
  std::vector<std::string> openedUrls_;
  std::function<void()> quitHandler_;
  bool quitRequested_ = false;
};

}  // namespace platform::device
