#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/widgets/tavex_badge_notify_view.hpp"
#include "platform/core/composite_disposable.hpp"
#include "platform/core/ordered_map.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/ref.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/screens/presenter_class.hpp"

namespace metagame {

// Shows the red-dot badges of the current screen whenever the shown screen changes. A badge
// holds by its own condition, or by the badges (or badge ids) of the screen its button leads to,
// so a dot propagates up through the screens. A game registers its badges and conditions.
class TavexBadgeNotifySystem final : public framework::IInitializable {
 public:
  using Condition = std::function<bool()>;
  using ScreenType = const screenflow::PresenterClass*;

  using Dependencies = platform::di::Deps<screenflow::IScreenManager, framework::SignalBus>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  TavexBadgeNotifySystem(std::shared_ptr<screenflow::IScreenManager> screenManager,
                         std::shared_ptr<framework::SignalBus> signalBus);

  void Initialize() override;
  // Refreshes the badges of the current screen; without force only when the screen changed.
  void CheckAllBadgeNotifyStatus(bool force = true);

  // A badge with its own condition.
  void AddBadge(TavexBadgeNotifyView& badge, Condition condition);
  // A badge whose button leads to `nextScreen`: it holds while something there does.
  void AddBadge(TavexBadgeNotifyView& badge, ScreenType nextScreen);
  // A badge shown on `screen`.
  void AddScreenBadge(ScreenType screen, TavexBadgeNotifyView& badge);
  // A badge id standing for part of `screen`'s content.
  void AddScreenBadgeId(ScreenType screen, const std::string& badgeId);
  void AddBadgeIdCondition(const std::string& badgeId, Condition condition);
  void AddAdapterBadgeItem(const std::string& badgeId, Condition condition);

  // std::out_of_range for a badge registered with neither a condition nor a next screen.
  bool GetStatus(const TavexBadgeNotifyView& badge) const;
  // std::out_of_range for an id without a condition.
  bool GetStatus(const std::string& badgeId) const;

 private:
  using BadgeKey = const TavexBadgeNotifyView*;

  bool StatusOf(BadgeKey badge, std::set<ScreenType>& visited) const;
  void Refresh(BadgeKey badge) const;
  TavexBadgeNotifyView* Live(BadgeKey badge) const;
  // Holds the badge weakly; what a destroyed badge at the same address left is forgotten first.
  BadgeKey Track(TavexBadgeNotifyView& badge);

  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  // Badges are held weakly (they die with their views); the maps keep registration order.
  platform::OrderedMap<BadgeKey, platform::Ref<TavexBadgeNotifyView>> badges_;
  platform::OrderedMap<BadgeKey, Condition> badgeToConditionFunc;
  platform::OrderedMap<BadgeKey, ScreenType> badgeToNextScreenType;
  platform::OrderedMap<ScreenType, std::vector<BadgeKey>> screenTypeToBadges;
  platform::OrderedMap<ScreenType, std::vector<std::string>> screenTypeToBadgeTemp;
  platform::OrderedMap<std::string, Condition> badgeToConditionFuncTemp;
  platform::OrderedMap<std::string, Condition> badgeToAdapterBadgeItem;
  std::weak_ptr<screenflow::IScreenPresenter> currentPresenter;
  platform::CompositeDisposable subscriptions_;
};

}  // namespace metagame
