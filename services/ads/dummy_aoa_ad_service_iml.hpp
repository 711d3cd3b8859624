/*
 * Lets app-open callers run without an ad network: readiness is constant, and a show is one log
 * line that leaves no state behind, so shows may follow each other freely.
 */
#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "platform/core/type_name.hpp"
#include "platform/di/deps.hpp"
#include "services/ads/i_aoa_ad_service.hpp"

namespace services {

// Always has an app-open ad and shows nothing. Not registered.
class DummyAOAAdServiceIml final : public IAOAAdService {
 public:
  using Dependencies = platform::di::Deps<framework::ILogService>;
  using Interfaces = platform::di::Types<IAOAAdService>;

  explicit DummyAOAAdServiceIml(std::shared_ptr<framework::ILogService> logService)
      : logService_(std::move(logService)) {}

  // Taken from the type itself, so renaming the class changes the reported name too.
  std::string_view ServiceClassName() const override {
    return platform::TypeName<DummyAOAAdServiceIml>();
  }
  bool IsAOAReady() override { return true; }
  void ShowAOAAds() override { logService_->Log("Dummy show app open ad"); }

 private:
  std::shared_ptr<framework::ILogService> logService_;
};

}  // namespace services
