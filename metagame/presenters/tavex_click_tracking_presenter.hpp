#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/presenters/tavex_base_screen_utils.hpp"
#include "platform/ui/controls/button.hpp"

namespace metagame::detail {

// What the template presenter bases add to a framework base: once the view is ready, every
// button then active under it plays the click sound and records a ButtonClick event naming the
// view's class. A subclass overriding OnViewReady calls this one to keep it.
template <class Base>
class TavexClickTrackingPresenter : public Base {
 public:
  TavexClickTrackingPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                              std::shared_ptr<framework::ILogService> logger)
      : Base(std::move(signalBus), std::move(logger)) {
    TavexBaseScreenUtils::Init();
  }

 protected:
  void OnViewReady() override {
    Base::OnViewReady();
    auto& view = this->RequireView();
    const std::vector<platform::ui::Button*> buttons =
        view.GetGameObject().template GetComponentsInChildren<platform::ui::Button>();
    TavexBaseScreenUtils::Init();
    if (auto* utils = TavexBaseScreenUtils::Instance()) {
      utils->BindOnClickButton(std::string(view.Class().name), buttons);
    }
  }
};

}  // namespace metagame::detail
