#pragma once

#include <memory>
#include <optional>
#include <string>

#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/ui/controls/button.hpp"

namespace metagame {

// A button that takes clicks only once a rewarded ad of its placement is ready, checked once a
// frame. Its presenter hands it the ad policy and binds and disposes it with its own binding.
class TavexAdsButton : public platform::ui::Button {
 public:
  void OnViewReady(std::shared_ptr<TavexAdServiceWrapper> adService);
  // Not interactable until a rewarded ad of `place` is ready; a newer binding replaces the wait.
  void BindData(std::string place);
  // Ends the wait; the button keeps its interactable state.
  void Dispose();
  void OnDestroy() override;

 private:
  platform::Task<> WaitForRewardedAd(std::string place, platform::CancellationToken token);

  std::shared_ptr<TavexAdServiceWrapper> adServices;
  std::optional<platform::CancellationTokenSource> cts;
};

REFLECT_DERIVED(TavexAdsButton, platform::ui::Button);

}  // namespace metagame
