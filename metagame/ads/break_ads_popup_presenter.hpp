/*
 * Connects the break popup's life cycle to a helper that holds its behaviour. Once the view is
 * ready the helper learns of the view and this presenter, binding starts its subscriptions and
 * timer, and disposing ends them.
 */
#pragma once

#include <memory>

#include "metagame/ads/break_ads_popup_view.hpp"
#include "metagame/ads/break_ads_view_helper.hpp"
#include "screenflow/presenters/base_popup_presenter.hpp"
#include "screenflow/views/popup_info_attribute.hpp"

namespace metagame {

// The break popup the ad policy opens just before an interstitial; its helper closes it.
class BreakAdsPopupPresenter final : public screenflow::BasePopupPresenter<BreakAdsPopupView> {
 public:
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"BreakAdsPopupView", true, true,
                                                              true};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, BreakAdsViewHelper>;

  BreakAdsPopupPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                         std::shared_ptr<framework::ILogService> logger,
                         std::shared_ptr<BreakAdsViewHelper> breakAdsViewHelper)
      : BasePopupPresenter(std::move(signalBus), std::move(logger)),
        breakAdsViewHelper_(std::move(breakAdsViewHelper)) {}

  // Runs again on a reopening, which gives the popup a new timer.
  platform::Task<> BindData() override { return breakAdsViewHelper_->BindData(); }
  void Dispose() override { breakAdsViewHelper_->Dispose(); }

 protected:
  void OnViewReady() override {
    BasePopupPresenter::OnViewReady();
    // shared_from_this needs a presenter owned by a shared_ptr. The helper stores it weakly, so
    // the two do not keep each other alive.
    breakAdsViewHelper_->OnViewReady(
        RequireView(), std::static_pointer_cast<BreakAdsPopupPresenter>(shared_from_this()));
  }

 private:
  // Shared rather than owned: the helper can outlive this popup, and it serves the presenter that
  // was made ready last.
  std::shared_ptr<BreakAdsViewHelper> breakAdsViewHelper_;
};

}  // namespace metagame
