#pragma once

#include <functional>
#include <string>

#include "screenflow/notification/notification_type.hpp"

namespace screenflow {

// What the notice shows and what its buttons do after they closed it.
struct NotificationPopupModel {
  std::string Title;
  std::string Content;
  NotificationType Type = NotificationType::Close;
  std::function<void()> OkAction;        // after the confirm button
  std::function<void()> OkNoticeAction;  // after the option button
  std::function<void()> CancelAction;    // after the cancel button (or a close from code)
  std::function<void()> CloseAction;     // after any close
};

}  // namespace screenflow
