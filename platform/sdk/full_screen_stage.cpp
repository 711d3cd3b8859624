/*
 * Shows one full-screen ad at a time and reports how it ended. The timer set by TryBegin and the
 * player's Close or Skip all go through End. Whichever comes first clears `current_` under the
 * mutex, so a later call finds nothing to end.
 */
#include "platform/sdk/full_screen_stage.hpp"

namespace platform::sdk {

std::optional<ShownAd> FullScreenStage::Current() const {
  std::lock_guard lock(mutex_);
  return current_;
}

bool FullScreenStage::TryBegin(ShownAd ad, const AdShowOutcome& outcome, CloseHandler onClose) {
  std::uint64_t show;
  {
    std::lock_guard lock(mutex_);
    if (current_) return false;
    show = ++show_;
    ad.show = show;
    ad.closeAfterSeconds = outcome.closeAfterSeconds;
    current_ = std::move(ad);
    onClose_ = std::move(onClose);
  }
  if (outcome.closeAfterSeconds) {
    const bool watched = outcome.kind == AdShowOutcome::Kind::Complete;
    // The timer carries its show number: if show 1 is skipped and show 2 begins, the late End(1)
    // is refused and show 2 stays.
    scheduler_.After(*outcome.closeAfterSeconds, [this, show, watched] { End(show, watched); });
  }
  return true;
}

bool FullScreenStage::End(std::uint64_t show, bool watched) {
  CloseHandler onClose;
  {
    std::lock_guard lock(mutex_);
    if (!current_ || (show != 0 && show != show_)) return false;
    current_.reset();
    onClose = std::move(onClose_);
  }
  scheduler_.Post([onClose = std::move(onClose), watched] { onClose(watched); });
  return true;
}

}  // namespace platform::sdk
