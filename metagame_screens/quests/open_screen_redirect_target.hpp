#pragma once

#include <memory>
#include <string>

#include "metagame_screens/quests/i_redirect_target.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/screen_presenter_registry.hpp"

namespace metagame_screens {

// Names a screen presenter class to open. The name comes from table data, so its handler opens
// only presenters listed by name (ScreenPresenterRegistry); any other name logs an error.
class OpenScreenRedirectTarget final : public IRedirectTarget {
 public:
  class Handler final : public IRedirectTarget::IHandler {
   public:
    using Dependencies = platform::di::Deps<screenflow::ScreenPresenterRegistry>;
    explicit Handler(std::shared_ptr<screenflow::ScreenPresenterRegistry> presenters)
        : presenters_(std::move(presenters)) {}

    platform::Task<> Handle(const OpenScreenRedirectTarget& target) {
      auto open = presenters_->OpenScreen(target.PresenterName);
      co_await open;
    }

   private:
    std::shared_ptr<screenflow::ScreenPresenterRegistry> presenters_;
  };

  std::string PresenterName;
};
REFLECT(OpenScreenRedirectTarget, PresenterName);

}  // namespace metagame_screens
