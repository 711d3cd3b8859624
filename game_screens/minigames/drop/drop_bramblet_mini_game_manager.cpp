/*
 * Drops up to three pooled pets onto fixed heights, one for each counted touch, and then ends the
 * level. A touch goes from the signal bus to DropBrambletDown, which picks a row of kDrops, waits
 * for a pet from the pool and hands it to InternalDropDown for the fall. isActivate_ gates the
 * touches and is off during a fall; currentBrambletIndex_ chooses the row; bramblets_ remembers
 * what must go back to the pool. ResetCached should run before EnableMiniGame, which does not
 * reset the index itself.
 */
#include "game_screens/minigames/drop/drop_bramblet_mini_game_manager.hpp"

#include <array>
#include <stdexcept>

#include "game/signals/change_game_state_signal.hpp"
#include "game_screens/flow/states/outro_cut_scene_state.hpp"
#include "platform/core/math.hpp"
#include "platform/tween/tween.hpp"

namespace game_screens::minigames {
namespace {

struct Drop {
  float scale;
  float height;  // local vertical position where the pet lands
};
// In drop order: each pet is smaller and lands higher than the one before, which makes a stack.
constexpr std::array<Drop, 3> kDrops{{{1.5f, 0.615f}, {1.25f, 1.068f}, {1.0f, 1.45f}}};

constexpr platform::Vector3 kStartPosition{-5.95f, 2.5f, -0.59f};
constexpr float kStartYaw = -17.803f;
constexpr double kFallDuration = 1.0;

}  // namespace

DropBrambletMiniGameManager::DropBrambletMiniGameManager(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<framework::ObjectPoolManager> objectPoolManager,
    std::shared_ptr<flow::LevelManager> levelManager,
    std::shared_ptr<game::LevelResult> levelResult)
    : signalBus_(std::move(signalBus)),
      objectPoolManager_(std::move(objectPoolManager)),
      levelManager_(std::move(levelManager)),
      levelResult_(std::move(levelResult)) {}

DropBrambletMiniGameManager::~DropBrambletMiniGameManager() {
  // The bus was given a plain pointer to this object, so the subscription must not outlive it.
  signalBus_->TryUnsubscribe<game::PlayerStartTouchSignal>(
      this, &DropBrambletMiniGameManager::OnPlayerStartTouchHandler);
}

void DropBrambletMiniGameManager::Initialize() {
  signalBus_->Subscribe<game::PlayerStartTouchSignal>(
      this, &DropBrambletMiniGameManager::OnPlayerStartTouchHandler);
}

void DropBrambletMiniGameManager::EnableMiniGame() {
  DropBrambletMiniGameView* view = levelManager_->DropBrambletMiniGameView();
  // Thrown before isActivate_ changes, so a failed call does not turn the touches on.
  if (view == nullptr) throw std::logic_error("The level has no DropBrambletMiniGameView");
  isActivate_ = true;
  view->EnableMiniGame(true);
}

void DropBrambletMiniGameManager::ResetCached() {
  isActivate_ = false;
  currentBrambletIndex_ = 0;
  RecycleBramblets();
}

void DropBrambletMiniGameManager::OnPlayerStartTouchHandler(const game::PlayerStartTouchSignal&) {
  if (!isActivate_) return;
  // The drop reads the index before it is raised: the first touch passes 0 and drops nothing, the
  // second passes 1 and takes kDrops[0].
  DropBrambletDown().Forget();
  ++currentBrambletIndex_;
}

platform::Task<> DropBrambletMiniGameManager::DropBrambletDown() {
  // Keeps the manager alive across the wait, as the handler forgets the task.
  const auto self = shared_from_this();
  const int index = currentBrambletIndex_;
  // Touches stay enabled after the last landing, so an index of 4 or more can arrive here and must
  // not reach the table.
  if (index < 1 || index > static_cast<int>(kDrops.size())) co_return;
  const Drop drop = kDrops[static_cast<std::size_t>(index - 1)];
  const platform::Ref<platform::GameObject> bramblet =
      co_await InitBrambletPositionAndScale(drop.scale);
  if (!bramblet) co_return;
  const bool last = index == static_cast<int>(kDrops.size());
  InternalDropDown(*bramblet, drop.height, drop.scale,
                   last ? std::function<void()>([this] { OnLastLanding(); }) : nullptr);
}

platform::Task<platform::Ref<platform::GameObject>>
DropBrambletMiniGameManager::InitBrambletPositionAndScale(float scale) {
  const auto self = shared_from_this();
  platform::Ref<platform::GameObject> bramblet =
      co_await objectPoolManager_->Spawn(BrambletPoolKey);
  // Read after the wait, because the level may have changed while the pool was at work.
  DropBrambletMiniGameView* view = levelManager_->DropBrambletMiniGameView();
  if (!bramblet) co_return bramblet;
  if (view == nullptr) {
    // The level went away while the pet was on its way.
    objectPoolManager_->Recycle(bramblet);
    co_return platform::Ref<platform::GameObject>();
  }
  // Listed as soon as it is accepted, so RecycleBramblets can find the pet even in mid-fall.
  bramblets_.push_back(bramblet);
  platform::Transform& transform = bramblet->GetTransform();
  transform.SetParent(view->MiniGameHolder(), false);
  // The whole local pose is set, since a pooled pet may still carry the one from its last use.
  transform.SetLocalPosition(kStartPosition);
  transform.SetLocalEulerAngles({0, kStartYaw, 0});
  transform.SetLocalScale(platform::Vector3{scale, scale, scale});
  co_return bramblet;
}

void DropBrambletMiniGameManager::InternalDropDown(platform::GameObject& bramblet,
                                                   float targetHeight, float scale,
                                                   std::function<void()> onComplete) {
  isActivate_ = false;
  platform::Transform& transform = bramblet.GetTransform();
  transform.SetLocalScale(platform::Vector3{scale, scale, scale});
  platform::tween::To([&transform] { return transform.LocalPosition().y; },
                      [&transform](float y) {
                        // Reads the position afresh and replaces y alone, so x and z stay at the
                        // start position. The first pet falls from 2.5 to 0.615 in one second.
                        platform::Vector3 position = transform.LocalPosition();
                        position.y = y;
                        transform.SetLocalPosition(position);
                      },
                      targetHeight, kFallDuration)
      .SetEase(platform::tween::Ease::Linear)
      .SetTarget(bramblet)
      .OnComplete([self = shared_from_this(), onComplete = std::move(onComplete)] {
        self->isActivate_ = true;
        if (onComplete) onComplete();
      });
}

void DropBrambletMiniGameManager::OnLastLanding() {
  // A level that has gone away is allowed here; the pets and the result are still dealt with.
  if (DropBrambletMiniGameView* view = levelManager_->DropBrambletMiniGameView()) {
    view->EnableMiniGame(false);
  }
  RecycleBramblets();
  // Set before the signal, so the outro state finds the result in place.
  levelResult_->CutSceneOption = game::CutSceneOption::Good;
  signalBus_->Fire(game::ChangeGameStateSignal{platform::di::KeyOf<flow::OutroCutSceneState>()});
}

void DropBrambletMiniGameManager::RecycleBramblets() {
  for (const platform::Ref<platform::GameObject>& bramblet : bramblets_) {
    if (!bramblet) continue;
    // Must come before Recycle, or the tween would go on moving an object that the pool may hand
    // out again.
    platform::tween::Kill(*bramblet);  // a fall under way ends with its game
    objectPoolManager_->Recycle(bramblet);
  }
  bramblets_.clear();
}

}  // namespace game_screens::minigames
