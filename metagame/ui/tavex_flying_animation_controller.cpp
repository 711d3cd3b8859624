/*
 * Plays the flight of currency items from a start rectangle to an end position. Play loads the
 * prefab, spawns a random number of pooled items at random points of the start area, gives each a
 * punch, and then hands them to DoFlyingItems, which sends them off one after another and recycles
 * each on landing. FindCounterIcon looks up a currency's landing point under the root canvas. The
 * animations and waits run on unscaled time.
 */
#include "metagame/ui/tavex_flying_animation_controller.hpp"

#include "framework/pools/object_pool_extensions.hpp"
#include "metagame/ui/tavex_currency_view.hpp"
#include "metagame/ui/tavex_extension.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/tween/tween.hpp"

namespace metagame {
namespace {

using GameObjectRef = platform::Ref<platform::GameObject>;

// A tween of the object's world position, bound to the object.
template <class Start>
platform::tween::Tween OnPosition(const GameObjectRef& item, Start start) {
  const platform::Ref<platform::Transform> transform(item->GetTransform());
  // The caller's start chooses the kind of tween from this getter and setter; the settings common
  // to both kinds are added below.
  auto tween = start([transform] { return transform->Position(); },
                     [transform](platform::Vector3 p) { transform->SetPosition(p); });
  return tween.SetUpdate(true).SetTarget(*item);
}

}  // namespace

TavexFlyingAnimationController::TavexFlyingAnimationController(
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<framework::IGameAssets> gameAssets, std::shared_ptr<platform::IRandom> random)
    : screenManager_(std::move(screenManager)),
      gameAssets_(std::move(gameAssets)),
      random_(std::move(random)) {}

// The first view with the currency's key decides. Without an icon its own transform is the target,
// which is null if it is not a RectTransform; null also comes back when there is no canvas or no
// matching view.
platform::RectTransform* TavexFlyingAnimationController::FindCounterIcon(
    std::string_view currencyId) {
  screenflow::RootUICanvas* canvas = screenManager_->RootUICanvas();
  if (canvas == nullptr) return nullptr;
  for (TavexCurrencyView* view :
       canvas->GetGameObject().GetComponentsInChildren<TavexCurrencyView>()) {
    if (view->CurrencyKey() != currencyId) continue;
    if (platform::RectTransform* icon = view->CurrencyIcon()) return icon;
    return dynamic_cast<platform::RectTransform*>(&view->GetTransform());
  }
  return nullptr;
}

platform::Task<> TavexFlyingAnimationController::PlayAnimation(
    platform::RectTransform& startRect, int minAmount, int maxAmount, float time,
    platform::RectTransform& target, std::string flyingObjectKey, float punchFactor) {
  return PlayAnimation<TavexCurrencyView>(&startRect, minAmount, maxAmount, time, &target,
                                          std::move(flyingObjectKey), punchFactor);
}

// Copies the rectangle's position and size onto a temporary object under the overlay, so its
// collider can give the area in world space. The root canvas must exist, which Play checks first,
// and the caller destroys the object after use.
platform::media::BoxCollider2D* TavexFlyingAnimationController::CreateTempBoxCollider(
    const platform::RectTransform& rect) {
  platform::Transform* overlay = screenManager_->RootUICanvas()->RootUIOverlayTransform();
  auto& object = rect.GetGameObject().GetEngine().CreateGameObject("TempBoxCollider", overlay,
                                                                   platform::TransformKind::Rect);
  auto& placed = static_cast<platform::RectTransform&>(object.GetTransform());
  placed.SetLocalScale(platform::Vector3::One());
  placed.SetPosition(rect.Position());
  placed.SetSizeDelta(rect.SizeDelta());
  auto& collider = object.AddComponent<platform::media::BoxCollider2D>();
  const platform::Rect area = rect.GetRect();
  collider.SetSize({area.width, area.height});
  return &collider;
}

// Takes the items by value because Play does not wait for this task. The delay comes before each
// item, the first included: with 0.1 s, the items leave at about 0.1, 0.2 and 0.3 s.
platform::Task<> TavexFlyingAnimationController::DoFlyingItems(std::vector<GameObjectRef> items,
                                                               float delayFlyingTime,
                                                               platform::Vector3 endPosition,
                                                               float timeAnim) {
  for (GameObjectRef& item : items) {
    auto wait = platform::Delay(delayFlyingTime, platform::DelayType::UnscaledDeltaTime);
    co_await wait;
    // An item destroyed during the wait is skipped, though its delay has already been spent.
    if (!item) continue;
    OnPosition(item,
               [&](auto getter, auto setter) {
                 return platform::tween::To(std::move(getter), std::move(setter), endPosition,
                                            timeAnim);
               })
        .SetEase(platform::tween::Ease::InBack)
        .OnComplete([item] {
          // The items came from the pool's Spawn, so they go back to it instead of being
          // destroyed.
          if (item) framework::ObjectPoolExtensions::Recycle(item);
        });
  }
}

platform::Task<> TavexFlyingAnimationController::Play(platform::RectTransform& startPointRect,
                                                      platform::Vector3 endPosition, int minAmount,
                                                      int maxAmount, float timeAnim,
                                                      std::string prefabName,
                                                      float flyPunchPositionFactor) {
  // The start object can be destroyed while the asset loads, so it is held as a Ref and checked
  // again after the await.
  const platform::Ref<platform::RectTransform> start(startPointRect);
  // The integer Range leaves out its upper end: 3 and 6 give 3, 4 or 5 items.
  const int count = random_->Range(minAmount, maxAmount);
  const std::string key = prefabName.empty() ? std::string(PrefabName) : std::move(prefabName);
  platform::storage::AssetHandle loading =
      gameAssets_->LoadAssetAsync<platform::Prefab>(key, true, "");
  const platform::storage::AssetHandle loaded = co_await loading;
  // A failed load, a vanished start object or a missing canvas ends the task quietly, before
  // anything is spawned.
  if (!loaded.Succeeded() || !start || screenManager_->RootUICanvas() == nullptr) co_return;
  const std::shared_ptr<platform::Prefab> prefab = loaded.Result<platform::Prefab>();
  const GameObjectRef itemTemplate(prefab->Root());

  platform::media::BoxCollider2D* box = CreateTempBoxCollider(*start);
  // The bounds and the overlay are read while the box still exists; it is destroyed once the items
  // are placed.
  const platform::media::Bounds area = box->GetBounds();
  platform::Transform* overlay = box->GetTransform().Parent();
  std::vector<GameObjectRef> items;
  // A negative count would turn into a huge size_t, so it reserves nothing; the loop below then
  // spawns nothing either.
  items.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) {
    const platform::Vector3 point = TavexExtension::RandomPointInBounds(area, *random_);
    platform::GameObject* item = framework::ObjectPoolExtensions::Spawn(itemTemplate, overlay);
    platform::Transform& transform = item->GetTransform();
    // A pooled object may still carry the rotation and scale of its last use.
    transform.SetLocalRotation(platform::Quaternion::Identity());
    transform.SetLocalScale(platform::Vector3::One());
    transform.SetPosition(point);
    const GameObjectRef ref(*item);
    OnPosition(ref, [&](auto getter, auto setter) {
      // The punch is scaled from the item's world position: a point of (2, -1, 0) with a factor of
      // 0.1 is pushed by (0.2, -0.1, 0), and an item at the origin is not moved.
      return platform::tween::Punch(std::move(getter), std::move(setter),
                                    point * flyPunchPositionFactor, FlyPunchTime, FlyPunchVibrator,
                                    FlyElasticPositionScale);
    });
    items.push_back(ref);
  }
  platform::Destroy(&box->GetGameObject());

  // Only half of the punch time is waited for before the items are handed over.
  auto burst = platform::Delay(FlyPunchTime * 0.5, platform::DelayType::UnscaledDeltaTime);
  co_await burst;
  DoFlyingItems(std::move(items), DelayFlyTargetTimePerItem, endPosition, timeAnim).Forget();
  // Times the landing of the first item, not the last: with a 0.1 s delay and a 1 s flight the
  // task ends after about 1.1 s, while later items are still on their way. With no items it waits
  // just as long.
  auto flight =
      platform::Delay(DelayFlyTargetTimePerItem + timeAnim, platform::DelayType::UnscaledDeltaTime);
  co_await flight;
}

}  // namespace metagame
