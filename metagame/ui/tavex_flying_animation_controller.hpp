#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/assets/i_game_assets.hpp"
#include "metagame/controllers/i_currency_flight.hpp"
#include "metagame/ui/tavex_flying_animation_view.hpp"
#include "platform/core/math.hpp"
#include "platform/core/random.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/physics/box_collider_2d.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace metagame {

// The reward flight: pooled copies of a reward icon burst out of a UI rectangle and fly, one
// after another, to a currency counter. Everything runs on unscaled time, so it plays while the
// game is paused. It is also the inventory's flight to the currency counters (TavexCurrencyView).
class TavexFlyingAnimationController final : public ICurrencyFlight {
 public:
  static constexpr std::string_view PrefabName = "TavexFlyingAnimationItem";

  using Dependencies =
      platform::di::Deps<screenflow::IScreenManager, framework::IGameAssets, platform::IRandom>;
  using Interfaces = platform::di::Types<ICurrencyFlight>;

  TavexFlyingAnimationController(std::shared_ptr<screenflow::IScreenManager> screenManager,
                                 std::shared_ptr<framework::IGameAssets> gameAssets,
                                 std::shared_ptr<platform::IRandom> random);

  // Bursts minAmount to maxAmount - 1 items (minAmount when equal) from `startPointRect` and flies
  // them to `target`, or to the fly target of the first active T under the root canvas. Completes
  // DelayFlyTargetTimePerItem + timeAnim after the flight starts, before the last items land.
  // Without an end point or a start rectangle it completes at once, showing nothing.
  template <class T>
  requires std::is_base_of_v<TavexFlyingAnimationView, T> platform::Task<> PlayAnimation(
      platform::RectTransform* startPointRect, int minAmount = 6, int maxAmount = 10,
      float timeAnim = 1.0f, platform::RectTransform* target = nullptr, std::string prefabName = "",
      float flyPunchPositionFactor = 0.3f) {
    platform::Transform* end = target;
    if (end == nullptr) {
      if (auto* canvas = screenManager_->RootUICanvas()) {
        if (T* view = canvas->GetComponentInChildren<T>()) end = &view->TargetFlyingAnimation();
      }
    }
    if (end == nullptr || startPointRect == nullptr) return platform::CompletedTask();
    return Play(*startPointRect, end->Position(), minAmount, maxAmount, timeAnim,
                std::move(prefabName), flyPunchPositionFactor);
  }

  // The icon of the first active counter of the currency under the root canvas, or null.
  platform::RectTransform* FindCounterIcon(std::string_view currencyId) override;
  // PlayAnimation<TavexCurrencyView> towards `target`.
  platform::Task<> PlayAnimation(platform::RectTransform& startRect, int minAmount, int maxAmount,
                                 float time, platform::RectTransform& target,
                                 std::string flyingObjectKey, float punchFactor) override;

  // A 2D box collider on a new object under the root canvas's overlay root, at the rectangle's
  // world position with its size; the caller destroys the object.
  platform::media::BoxCollider2D* CreateTempBoxCollider(const platform::RectTransform& rect);

  // For each item in order: wait `delayFlyingTime` (unscaled), then start its move to
  // `endPosition` over `timeAnim` (ease in-back, unscaled) that returns it to its pool on arrival.
  // Ends when the last move has started.
  platform::Task<> DoFlyingItems(std::vector<platform::Ref<platform::GameObject>> items,
                                 float delayFlyingTime, platform::Vector3 endPosition,
                                 float timeAnim);

  float FlyPunchTime = 0.5f;
  float DelayFlyTargetTimePerItem = 0.08f;
  int FlyPunchVibrator = 2;
  float FlyElasticPositionScale = 0.5f;

 private:
  platform::Task<> Play(platform::RectTransform& startPointRect, platform::Vector3 endPosition,
                        int minAmount, int maxAmount, float timeAnim, std::string prefabName,
                        float flyPunchPositionFactor);

  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<platform::IRandom> random_;
};

}  // namespace metagame
