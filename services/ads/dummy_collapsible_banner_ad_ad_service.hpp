/*
 * Turns collapsible banner requests into log lines. No banner state is kept, so show and destroy
 * may come in any order or be repeated, and each call logs once.
 */
#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "platform/di/deps.hpp"
#include "services/ads/i_collapsible_banner_ad.hpp"

namespace services {

// Shows no collapsible banner. Not registered.
class DummyCollapsibleBannerAdAdService final : public ICollapsibleBannerAd {
 public:
  using Dependencies = platform::di::Deps<framework::ILogService>;
  using Interfaces = platform::di::Types<ICollapsibleBannerAd>;

  explicit DummyCollapsibleBannerAdAdService(std::shared_ptr<framework::ILogService> logService)
      : logService_(std::move(logService)) {}

  // Both arguments are ignored: a new request id or another anchor gives the same line.
  void ShowCollapsibleBannerAd(bool, BannerAdsPosition) override {
    logService_->Log("Dummy show collapsible banner ad");
  }
  void DestroyCollapsibleBannerAd() override {
    logService_->Log("Dummy destroy collapsible banner ad");
  }

 private:
  std::shared_ptr<framework::ILogService> logService_;
};

}  // namespace services
