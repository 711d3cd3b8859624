/*
 * Works out which badges hold and shows or hides their dots when the current screen changes. Games
 * register badges under the address of their view, with a condition or a next screen, and list
 * them by the screen they appear on. A check finds the current screen, refreshes its badges, and
 * for each asks StatusOf, which follows next screens until it meets a condition.
 */
#include "metagame/widgets/tavex_badge_notify_system.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "screenflow/signals/popup_hidden_signal.hpp"
#include "screenflow/signals/screen_close_signal.hpp"
#include "screenflow/signals/screen_show_signal.hpp"

namespace metagame {

TavexBadgeNotifySystem::TavexBadgeNotifySystem(
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<framework::SignalBus> signalBus)
    : screenManager_(std::move(screenManager)), signalBus_(std::move(signalBus)) {}

void TavexBadgeNotifySystem::Initialize() {
  // Without force, so several signals about the same screen cost one evaluation.
  const auto evaluate = [this] { CheckAllBadgeNotifyStatus(false); };
  subscriptions_.Add(signalBus_->Subscribe<screenflow::ScreenShowSignal>(this, evaluate));
  subscriptions_.Add(signalBus_->Subscribe<screenflow::ScreenCloseSignal>(this, evaluate));
  subscriptions_.Add(signalBus_->Subscribe<screenflow::PopupHiddenSignal>(this, evaluate));
}

void TavexBadgeNotifySystem::CheckAllBadgeNotifyStatus(bool force) {
  const std::shared_ptr<screenflow::IScreenPresenter> presenter =
      screenManager_->CurrentActiveScreen().Value();
  // A destroyed presenter locks to null and so compares equal to having no screen.
  if (!force && presenter == currentPresenter.lock()) return;
  currentPresenter = presenter;
  const ScreenType type = presenter ? presenter->Class() : nullptr;
  // The badge that leads to the shown screen is refreshed too, though it may sit on another
  // screen; the first live one in registration order is taken.
  for (const auto& [badge, next] : badgeToNextScreenType) {
    if (next == type && Live(badge)) {
      Refresh(badge);
      break;
    }
  }
  if (const auto shown = screenTypeToBadges.find(type); shown != screenTypeToBadges.end()) {
    for (BadgeKey badge : shown->second) {
      if (Live(badge)) Refresh(badge);
    }
  }
}

// The badge must be live; callers check that first, as the pointer is used unchecked.
void TavexBadgeNotifySystem::Refresh(BadgeKey badge) const { Live(badge)->Show(GetStatus(*badge)); }

bool TavexBadgeNotifySystem::GetStatus(const TavexBadgeNotifyView& badge) const {
  std::set<ScreenType> visited;
  return StatusOf(&badge, visited);
}

// A badge's own condition wins over its next screen. `visited` is shared by the whole walk, and a
// screen met again may answer false: had anything there held, the any_of calls would already have
// stopped with true.
bool TavexBadgeNotifySystem::StatusOf(BadgeKey badge, std::set<ScreenType>& visited) const {
  if (const auto own = badgeToConditionFunc.find(badge); own != badgeToConditionFunc.end()) {
    return own->second();
  }
  // Throws std::out_of_range if the badge has no next screen either.
  const ScreenType next = badgeToNextScreenType.at(badge);
  // Screens whose badges lead to each other would otherwise ask each other for ever.
  if (!visited.insert(next).second) return false;
  if (const auto there = screenTypeToBadges.find(next);
      there != screenTypeToBadges.end() && !there->second.empty()) {
    return std::any_of(there->second.begin(), there->second.end(), [&](BadgeKey other) {
      return Live(other) != nullptr && StatusOf(other, visited);
    });
  }
  // Badge ids count only for a screen whose list of badges is missing or empty.
  if (const auto ids = screenTypeToBadgeTemp.find(next); ids != screenTypeToBadgeTemp.end()) {
    return std::any_of(ids->second.begin(), ids->second.end(),
                       [&](const std::string& id) { return GetStatus(id); });
  }
  return false;
}

bool TavexBadgeNotifySystem::GetStatus(const std::string& badgeId) const {
  // A condition set by AddBadgeIdCondition hides an adapter item of the same id.
  if (const auto it = badgeToConditionFuncTemp.find(badgeId);
      it != badgeToConditionFuncTemp.end()) {
    return it->second();
  }
  return badgeToAdapterBadgeItem.at(badgeId)();
}

// Null both for a badge that was never tracked and for one whose view is gone.
TavexBadgeNotifyView* TavexBadgeNotifySystem::Live(BadgeKey badge) const {
  const auto it = badges_.find(badge);
  return it == badges_.end() ? nullptr : it->second.Get();
}

TavexBadgeNotifySystem::BadgeKey TavexBadgeNotifySystem::Track(TavexBadgeNotifyView& badge) {
  const BadgeKey key = &badge;
  // Old entries are dropped only when the view they belonged to is dead; a live badge keeps its
  // own, so AddBadge and AddScreenBadge may come in either order.
  if (const auto it = badges_.find(key); it != badges_.end() && !it->second) {
    badgeToConditionFunc.erase(key);
    badgeToNextScreenType.erase(key);
    for (auto& [screen, list] : screenTypeToBadges) std::erase(list, key);
  }
  badges_.insert_or_assign(key, platform::Ref<TavexBadgeNotifyView>(badge));
  return key;
}

void TavexBadgeNotifySystem::AddBadge(TavexBadgeNotifyView& badge, Condition condition) {
  badgeToConditionFunc.insert_or_assign(Track(badge), std::move(condition));
}

void TavexBadgeNotifySystem::AddBadge(TavexBadgeNotifyView& badge, ScreenType nextScreen) {
  badgeToNextScreenType.insert_or_assign(Track(badge), nextScreen);
}

void TavexBadgeNotifySystem::AddScreenBadge(ScreenType screen, TavexBadgeNotifyView& badge) {
  // Duplicates are kept: a badge added twice to a screen is refreshed twice.
  screenTypeToBadges[screen].push_back(Track(badge));
}

void TavexBadgeNotifySystem::AddScreenBadgeId(ScreenType screen, const std::string& badgeId) {
  screenTypeToBadgeTemp[screen].push_back(badgeId);
}

void TavexBadgeNotifySystem::AddBadgeIdCondition(const std::string& badgeId, Condition condition) {
  badgeToConditionFuncTemp.insert_or_assign(badgeId, std::move(condition));
}

void TavexBadgeNotifySystem::AddAdapterBadgeItem(const std::string& badgeId, Condition condition) {
  badgeToAdapterBadgeItem.insert_or_assign(badgeId, std::move(condition));
}

}  // namespace metagame
