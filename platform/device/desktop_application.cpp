/*
 * Answers the application facade from settings held in memory and turns outgoing requests into
 * console lines, recorded state and callbacks. Handlers run synchronously inside ActivateDeepLink,
 * in the order they were added.
 */
#include "platform/device/desktop_application.hpp"

#include <algorithm>

#include "platform/core/console.hpp"

namespace platform::device {

// language_ is computed from settings_, so settings_ must stay declared before it. The locale is
// looked up even when a language is set, since value_or evaluates its argument first.
DesktopApplication::DesktopApplication(ApplicationSettings settings)
    : settings_(std::move(settings)),
      language_(settings_.Language.value_or(SystemLanguageFromLocale(MessagesLocale()))) {}

void DesktopApplication::OpenUrl(std::string_view url) {
  Console::Log("Open URL: " + std::string(url));
  openedUrls_.emplace_back(url);
}

IApplication::HandlerId DesktopApplication::AddDeepLinkHandler(DeepLinkHandler handler) {
  // Ids count up from 1, so 0 can serve as "no handler"; removing an unknown id does nothing.
  handlers_.emplace_back(nextHandler_, std::move(handler));
  return nextHandler_++;
}

void DesktopApplication::RemoveDeepLinkHandler(HandlerId id) {
  std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void DesktopApplication::ActivateDeepLink(std::string url) {
  settings_.LaunchUrl = std::move(url);
  // A snapshot: handlers may add or remove handlers while the link is delivered.
  auto snapshot = handlers_;
  for (const auto& [id, handler] : snapshot) {
    // The live list decides: a handler removed by an earlier one is skipped, and one added during
    // delivery waits for the next link.
    bool stillThere = std::any_of(handlers_.begin(), handlers_.end(),
                                  [id = id](const auto& entry) { return entry.first == id; });
    if (stillThere) handler(settings_.LaunchUrl);
  }
}

void DesktopApplication::Quit() {
  Console::Log("Application quit requested");
  // Set before the handler runs, so the handler already sees the request.
  quitRequested_ = true;
  if (quitHandler_) quitHandler_();
}

}  // namespace platform::device
