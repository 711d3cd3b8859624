/*
 * Answers permission requests from settings and remembers what was answered. A request settles its
 * answer and updates the state at once, then posts the callback to the frame loop, so IsAuthorized
 * can already report a grant the caller has yet to hear of. Later requests and the notification
 * status both read the remembered answers.
 */
#include "platform/device/simulated_permissions.hpp"

namespace platform::device {

SimulatedPermissions::SimulatedPermissions(PermissionSettings settings, FrameLoop& loop)
    : settings_(std::move(settings)), loop_(loop) {}

bool SimulatedPermissions::IsAuthorized(std::string_view permission) const {
  return settings_.Authorized.find(permission) != settings_.Authorized.end();
}

void SimulatedPermissions::RequestPermission(std::string_view permission,
                                             PermissionCallbacks callbacks) {
  // An owned copy, since the callback runs after this call has returned and the caller's view may
  // be gone by then.
  std::string name(permission);
  PermissionAnswer answer = PermissionAnswer::Granted;
  if (!IsAuthorized(name)) {
    auto previous = answered_.find(name);
    if (previous != answered_.end() &&
        previous->second == PermissionAnswer::DeniedAndDontAskAgain) {
      answer = PermissionAnswer::DeniedAndDontAskAgain;
    } else {
      dialogs_.push_back(name);
      auto configured = settings_.Answers.find(name);
      answer = configured != settings_.Answers.end() ? configured->second : settings_.DefaultAnswer;
      answered_[name] = answer;
      // Makes the grant last: the next request for this name skips the dialog.
      if (answer == PermissionAnswer::Granted) settings_.Authorized.insert(name);
    }
  }
  loop_.Post([name = std::move(name), answer, callbacks = std::move(callbacks)] {
    const auto& callback = answer == PermissionAnswer::Granted ? callbacks.PermissionGranted
                           : answer == PermissionAnswer::Denied
                               ? callbacks.PermissionDenied
                               : callbacks.PermissionDeniedAndDontAskAgain;
    if (callback) callback(name);
  });
}

NotificationPermissionStatus SimulatedPermissions::NotificationPermission() const {
  // The order matters: an explicit status wins, then authorisation, then the last answer. A
  // permission denied once and later added to Authorized gives Allowed, though answered_ still
  // holds Denied.
  if (settings_.NotificationStatus) return *settings_.NotificationStatus;
  if (IsAuthorized(kPostNotifications)) return NotificationPermissionStatus::Allowed;
  auto answer = answered_.find(kPostNotifications);
  if (answer == answered_.end()) return NotificationPermissionStatus::NotRequested;
  return answer->second == PermissionAnswer::DeniedAndDontAskAgain
             ? NotificationPermissionStatus::DeniedDontAskAgain
             : NotificationPermissionStatus::Denied;
}

}  // namespace platform::device
