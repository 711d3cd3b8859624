/*
 * Shows one tutorial step at a time: it looks up the named elements, lifts them, binds the taps
 * that end the step and places pointing hands over them. SetHighlight first clears the step
 * before, then retries TryFind once a frame and hands the result to BindStep and ScrollIntoView.
 * ConfigHand works on the elements found, so it belongs after a completed SetHighlight. Hands go
 * between activeHand and handPools, and CancelHandFlows runs before ReturnAllHands so that no flow
 * goes on using a returned hand. Elements and hands are held as Refs and tested before use,
 * because they can be destroyed during a step.
 */
#include "metagame/highlight/highlight_controller.hpp"

#include <algorithm>
#include <utility>

#include "framework/di/di_extensions.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/core/console.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/ui/controls/scroll_rect.hpp"
#include "platform/ui/core/mask.hpp"
#include "platform/ui/recycling/list_adapter_base.hpp"
#include "screenflow/screens/root_ui_canvas.hpp"
#include "screenflow/screens/screen_presenter_registry.hpp"
#include "screenflow/signals/finish_loading_new_scene_signal.hpp"
#include "screenflow/signals/start_loading_new_scene_signal.hpp"

namespace metagame {
namespace {

constexpr int kLookupTries = 100;
// Bounds the scroll loop, which would not end by itself for an element taller than its mask. At
// 0.01 a step, 100 steps already cover the normalised range from 1 to 0.
constexpr int kScrollSteps = 1000;
constexpr float kScrollStep = 0.01f;

// Gives at least one part, so the caller may take front() unchecked: an empty path yields one
// empty part, and "A||B" yields "A", "" and "B". For the last part the length computed from npos
// is huge, and substr cuts it to the end of the string.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = path.find('|', start);
    parts.push_back(path.substr(start, bar - start));
    if (bar == std::string::npos) return parts;
    start = bar + 1;
  }
}

bool Contains(const HighlightElement& outer, const HighlightElement& inner) {
  // An element does not contain itself; without the identity test BindStep could take it for an
  // inner element and never lift it.
  return &outer != &inner && inner.GetTransform().IsChildOf(outer.GetTransform());
}

// Fully inside, in world corners. Edges may touch the mask's on every side: a cell as wide as its
// list never has its right edge strictly within the mask, and would be scrolled past.
bool FullyInside(const platform::RectTransform& element, const platform::RectTransform& mask) {
  // Corner 0 is taken as the lower left and corner 2 as the upper right, which holds for
  // rectangles that are not rotated.
  const auto e = element.GetWorldCorners();
  const auto m = mask.GetWorldCorners();
  return e[0].x >= m[0].x && e[0].y >= m[0].y && e[2].x <= m[2].x && e[2].y <= m[2].y;
}

}  // namespace

void HighlightController::Construct(std::shared_ptr<screenflow::IScreenManager> manager,
                                    std::shared_ptr<framework::SignalBus> bus) {
  screenManager = std::move(manager);
  signalBus = std::move(bus);
  // Kept apart from disposables, which is cleared with each step, while these must last as long as
  // the controller.
  sceneSubscriptions_.Add(signalBus->Subscribe<screenflow::StartLoadingNewSceneSignal>(
      this, &HighlightController::OnStartLoadingNewScene));
  sceneSubscriptions_.Add(signalBus->Subscribe<screenflow::FinishLoadingNewSceneSignal>(
      this, &HighlightController::OnFinishLoadingNewScene));
}

void HighlightController::Awake() {
  GetGameObject().GetEngine().Scenes().DontDestroyOnLoad(GetGameObject());
  GetGameObject().SetActive(false);
}

void HighlightController::OnDestroy() {
  CancelHandFlows();
  disposables.Dispose();
  sceneSubscriptions_.Dispose();
}

float HighlightController::AnchorAngle(std::string_view anchor) {
  static constexpr std::pair<std::string_view, float> kAngles[] = {
      {"Bottom", 0}, {"BottomLeft", -45}, {"Left", -90},   {"TopLeft", -135},
      {"Top", -180}, {"TopRight", -225},  {"Right", -270}, {"BottomRight", -315}};
  // The match is exact, case included. An unknown name such as "bottom" ends at 0, the same angle
  // as "Bottom".
  for (const auto& [name, angle] : kAngles) {
    if (name == anchor) return angle;
  }
  return 0;
}

platform::Task<> HighlightController::SetHighlight(std::string highlightPath, bool clickable,
                                                   std::function<void()> onButtonDown) {
  // The flows end first, so none can show or move a hand while the hands go back. The old elements
  // are restored before the lookup, because TryFind clears the list that Restore needs.
  CancelHandFlows();
  ReturnAllHands();
  Restore();
  const platform::CancellationToken token = GetCancellationTokenOnDestroy();
  bool found = TryFind(highlightPath);
  // The first try was made above without waiting, so at most 99 frames are waited for 100 tries.
  // The token ends the wait when the controller is destroyed.
  for (int tries = 1; !found && tries < kLookupTries; ++tries) {
    auto wait = platform::Yield(platform::FramePhase::Last, token);
    co_await wait;
    found = TryFind(highlightPath);
  }
  if (!found) {
    platform::Console::LogError("Highlight object not found");
    // The step is over without onButtonDown being called, and the task completes normally.
    TurnOffHighlight();
    co_return;
  }
  GetGameObject().SetActive(true);
  if (btnCompleteStep) btnCompleteStep->OnClick().RemoveAllListeners();
  // Drops the listeners of the step before, on the lifted buttons too; otherwise an old button
  // could still end the new step.
  disposables.Clear();
  BindStep(clickable, onButtonDown);
  if (HighlightElement* outermost = Outermost()) ScrollIntoView(*outermost);
}

bool HighlightController::TryFind(const std::string& highlightPath) {
  highlightObjects.clear();
  std::vector<std::string> names = SplitPath(highlightPath);
  const std::string first = names.front();
  names.erase(names.begin());
  platform::Transform* searched = nullptr;
  if (first == ROOT_UI_LOCATION) {
    if (screenflow::RootUICanvas* canvas = screenManager->RootUICanvas()) {
      searched = &canvas->GetTransform();
    }
  } else {
    // Only listed presenter classes can be named: the path may come from downloaded tables.
    auto registry = framework::DIExtensions::GetCurrentContainer()
                        ->Resolve<screenflow::ScreenPresenterRegistry>();
    const screenflow::PresenterClass* cls = registry->Find(first);
    std::shared_ptr<screenflow::IScreenPresenter> presenter =
        cls != nullptr ? screenManager->LoadedScreen(*cls) : nullptr;
    if (presenter) {
      searched = presenter->CurrentTransform();
    } else {
      // A listed class whose screen is not loaded comes here too. "Home|Panel" then looks for
      // "Panel" and after it "Home" in the current screen.
      names.push_back(first);
      if (auto current = screenManager->CurrentActiveScreen().Value()) {
        searched = current->CurrentTransform();
      }
    }
  }
  if (searched == nullptr) return false;
  const std::vector<HighlightElement*> candidates =
      searched->GetGameObject().GetComponentsInChildren<HighlightElement>();
  for (const std::string& name : names) {
    // When several elements share a name, the first in the order of the search is taken.
    const auto match = std::find_if(candidates.begin(), candidates.end(),
                                    [&](const HighlightElement* e) { return e->Name() == name; });
    if (match != candidates.end()) highlightObjects.emplace_back(*match);
  }
  // One match is enough to start the step, and names without a match are left out. A path of just
  // a loaded presenter's name has no element to look for and so is never found.
  return !highlightObjects.empty();
}

void HighlightController::BindStep(bool clickable, const std::function<void()>& onButtonDown) {
  const auto contained = [this](const HighlightElement& element) {
    return std::any_of(highlightObjects.begin(), highlightObjects.end(),
                       [&](const platform::Ref<HighlightElement>& other) {
                         return other && Contains(*other, element);
                       });
  };
  for (const auto& element : highlightObjects) {
    // An element inside another listed one comes up with its container, so only the outer one is
    // set up. For "Panel|BtnInner", with the button inside the panel, that is the panel alone.
    if (element && !contained(*element)) element->Setup();
  }
  const auto end = [this, onButtonDown] {
    // Turned off before the callback, which may itself start the next step with SetHighlight; in
    // the other order that new step would be torn down at once.
    TurnOffHighlight();
    if (onButtonDown) onButtonDown();
  };
  bool bound = false;
  if (clickable) {
    // Goes over the inner elements as well, since a button counts even when its element was not
    // set up itself.
    for (const auto& element : highlightObjects) {
      if (!element) continue;
      if (auto* button = element->GetGameObject().GetComponentInChildren<platform::ui::Button>()) {
        disposables.Add(button->OnClick().AddListener(end));
        bound = true;
      }
    }
  }
  // A clickable step whose elements hold no button would leave the player under the overlay.
  const bool anyTap = !bound;
  if (btnCompleteStep) {
    // Set in both directions, because the button object keeps its state from the step before.
    btnCompleteStep->GetGameObject().SetActive(anyTap);
    if (anyTap) disposables.Add(btnCompleteStep->OnClick().AddListener(end));
  }
}

HighlightElement* HighlightController::Outermost() const {
  HighlightElement* outermost = nullptr;
  for (const auto& element : highlightObjects) {
    if (!element) continue;
    // The first element stays unless a later one contains it. "BtnInner|Panel" gives the panel,
    // while for unrelated elements the first in path order wins.
    if (outermost == nullptr || Contains(*element, *outermost)) outermost = element.Get();
  }
  return outermost;
}

void HighlightController::ScrollIntoView(HighlightElement& element) const {
  auto* mask = element.GetGameObject().GetComponentInParent<platform::ui::Mask>();
  auto* list = element.GetGameObject().GetComponentInParent<platform::ui::ListAdapterBase>();
  auto* rect = dynamic_cast<platform::RectTransform*>(&element.GetTransform());
  if (mask == nullptr || list == nullptr || rect == nullptr) return;
  auto* maskRect = dynamic_cast<platform::RectTransform*>(&mask->GetTransform());
  auto* scroll = list->GetComponent<platform::ui::ScrollRect>();
  if (maskRect == nullptr || scroll == nullptr) return;
  // The corners are read again on each pass, as every step moves the content. With 50 cells of 130
  // in a mask of 600 and no gaps, 5900 can scroll, so one step moves 59.
  for (int step = 0; step < kScrollSteps && !FullyInside(*rect, *maskRect); ++step) {
    scroll->SetVerticalNormalizedPosition(scroll->VerticalNormalizedPosition() - kScrollStep);
  }
}

// Despawn is called on every live element, including inner ones that BindStep did not set up, so
// it has to accept those.
void HighlightController::Restore() {
  for (const auto& element : highlightObjects) {
    if (!element) continue;
    try {
      element->Despawn();
    } catch (const std::exception& e) {
      platform::Console::LogException(e);  // the others are still given back
    }
  }
  highlightObjects.clear();
}

void HighlightController::TurnOffHighlight() {
  GetGameObject().SetActive(false);
  disposables.Clear();
  Restore();
  CancelHandFlows();
  ReturnAllHands();
}

void HighlightController::ConfigHand(TypeConfigHand type, platform::Vector2 handSize, float radius,
                                     const std::string& anchor, platform::Vector3 rotation,
                                     const std::vector<float>& params) {
  (void)rotation;  // the icon's rotation is reset when a hand is shown
  const float angle = AnchorAngle(anchor);
  // A missing parameter counts as 0, so a short list means no delay or an immediate move.
  const auto param = [&params](std::size_t i) { return i < params.size() ? params[i] : 0.0f; };
  switch (type) {
    case TypeConfigHand::AllAppear:
      for (const auto& element : highlightObjects) {
        if (!element) continue;
        HighlightHand& hand = ShowHand(handSize, radius, angle);
        hand.GetTransform().SetPosition(element->GetTransform().Position());
        // Keeps the hand on an element that moves. Both are captured as Refs, because the callback
        // can outlive either of them.
        element->OnPositionChange = [hand = platform::Ref<HighlightHand>(hand),
                                     element = platform::Ref<HighlightElement>(element.Get())] {
          if (hand && element) hand->GetTransform().SetPosition(element->GetTransform().Position());
        };
      }
      break;
    case TypeConfigHand::AppearOneByOneWithDelay:
      // Ends a running flow before the next one starts, so two never work at once. The flow gets
      // its own copy of the element list, which a later step can clear without disturbing it.
      CancelHandFlows();
      handFlows_.emplace();
      AppearOneByOne(highlightObjects, handSize, radius, angle, static_cast<int>(param(0) * 1000),
                     handFlows_->Token())
          .Forget();
      break;
    case TypeConfigHand::MoveOneByOneWithDelay:
      CancelHandFlows();
      handFlows_.emplace();
      MoveOneByOne(highlightObjects, handSize, radius, angle, static_cast<int>(param(0) * 1000),
                   param(1), handFlows_->Token())
          .Forget();
      break;
  }
}

platform::Task<> HighlightController::AppearOneByOne(
    std::vector<platform::Ref<HighlightElement>> elements, platform::Vector2 handSize, float radius,
    float angle, int delayMs, platform::CancellationToken token) {
  // With two elements and a delay of 500 ms, the hand is on the first until 500 and on the second
  // until 1000, then gone. If the wait is cancelled, the hand is still in activeHand, where
  // ReturnAllHands finds it.
  for (const auto& element : elements) {
    if (!element) continue;
    HighlightHand& hand = ShowHand(handSize, radius, angle);
    hand.GetTransform().SetPosition(element->GetTransform().Position());
    const platform::Ref<HighlightHand> shown(hand);
    auto wait = platform::DelayMs(delayMs, platform::DelayType::DeltaTime, token);
    co_await wait;
    if (shown) ReturnHand(*shown);
  }
}

platform::Task<> HighlightController::MoveOneByOne(
    std::vector<platform::Ref<HighlightElement>> elements, platform::Vector2 handSize, float radius,
    float angle, int delayMs, float moveTime, platform::CancellationToken token) {
  // Destroyed elements go first, so that front() below is one that exists.
  std::erase_if(elements, [](const platform::Ref<HighlightElement>& e) { return !e; });
  if (elements.empty()) co_return;
  HighlightHand& first = ShowHand(handSize, radius, angle);
  first.GetTransform().SetPosition(elements.front()->GetTransform().Position());
  const platform::Ref<HighlightHand> hand(first);
  for (std::size_t i = 1; i < elements.size(); ++i) {
    auto wait = platform::DelayMs(delayMs, platform::DelayType::DeltaTime, token);
    co_await wait;
    // The hand or the next element may have gone during the wait. The flow then ends, and a hand
    // still there stays where it is until the step is cleared.
    if (!hand || !elements[i]) co_return;
    platform::tween::Tween move =
        platform::tween::MoveTo(hand->GetTransform(), elements[i]->GetTransform().Position(),
                                moveTime)
            .SetEase(platform::tween::Ease::Linear);
    // The next delay starts only on arrival. With a delay of 0.5 s and a move of 0.3 s, the hand
    // leaves at 0.5, arrives at 0.8 and leaves again at 1.3. A killed tween also counts as
    // arrived.
    auto arrived = platform::WaitUntil([move] { return !move.IsActive(); },
                                       platform::FramePhase::Update, token);
    co_await arrived;
  }
}

HighlightHand& HighlightController::ShowHand(platform::Vector2 handSize, float radius,
                                             float angle) {
  HighlightHand* hand = nullptr;
  // Pooled hands that were destroyed meanwhile give null and are dropped; a new copy is made only
  // when no live one is left.
  while (!handPools.empty() && hand == nullptr) {
    hand = handPools.front().Get();
    handPools.pop_front();
  }
  if (hand == nullptr) {
    platform::GameObject& copy =
        platform::Instantiate(highlightHand->GetGameObject(), &GetTransform());
    copy.SetActive(false);
    hand = copy.GetComponent<HighlightHand>();
  }
  activeHand.emplace_back(hand);
  platform::GameObject& object = hand->GetGameObject();
  object.SetActive(true);
  platform::Transform& transform = hand->GetTransform();
  // A pooled hand still has the placement of its last use. The callers set the world position
  // after this call, so the reset does not undo theirs.
  transform.SetLocalPosition(platform::Vector3::Zero());
  transform.SetLocalScale(platform::Vector3::One());
  if (auto* canvas = object.GetComponent<platform::ui::Canvas>()) {
    canvas->SetSortingLayerName(std::string(HighlightElement::CanvasSortingLayerName));
  }
  if (auto* rect = dynamic_cast<platform::RectTransform*>(&transform)) {
    rect->SetAnchorMin(platform::Vector2::Zero());
    rect->SetAnchorMax(platform::Vector2::Zero());
    rect->SetSizeDelta(handSize);
  }
  if (platform::RectTransform* icon = hand->IconHand()) {
    // Anchors are fractions of the parent's size, so a radius of 0.5 puts the icon half the
    // parent's height above its top edge.
    icon->SetAnchorMin({1, 1 + radius});
    icon->SetAnchorMax({1, 1 + radius});
  }
  if (platform::RectTransform* rotate = hand->RotateHand()) {
    rotate->SetLocalRotation(platform::Quaternion::Euler({0, 0, angle}));
  }
  if (platform::RectTransform* icon = hand->IconHand()) {
    icon->SetLocalRotation(platform::Quaternion::Identity());
  }
  return *hand;
}

// Moves a hand from activeHand to the end of handPools. A live hand is in just one of the two, or
// ShowHand could give it out twice.
void HighlightController::ReturnHand(HighlightHand& hand) {
  const auto it =
      std::find_if(activeHand.begin(), activeHand.end(),
                   [&](const platform::Ref<HighlightHand>& h) { return h.Get() == &hand; });
  if (it == activeHand.end()) return;  // already idle: a hand is queued once
  activeHand.erase(it);
  platform::tween::Kill(hand.GetTransform());  // a move of the last step never reaches the next
  hand.GetGameObject().SetActive(false);
  handPools.emplace_back(hand);
}

void HighlightController::ReturnAllHands() {
  while (!activeHand.empty()) {
    // A copy, because ReturnHand erases the entry and a reference to it would dangle. Each pass
    // removes one entry, so the loop ends even when hands were destroyed.
    platform::Ref<HighlightHand> last = activeHand.back();
    if (last) {
      ReturnHand(*last);
    } else {
      activeHand.pop_back();
    }
  }
}

void HighlightController::CancelHandFlows() {
  if (!handFlows_) return;
  handFlows_->Cancel();
  handFlows_.reset();
}

void HighlightController::OnStartLoadingNewScene() {
  // The overlay root may go with the old scene, so the controller is detached from it before being
  // marked to survive the load.
  GetTransform().SetParent(nullptr);
  GetGameObject().GetEngine().Scenes().DontDestroyOnLoad(GetGameObject());
  GetGameObject().SetActive(false);
}

void HighlightController::OnFinishLoadingNewScene() {
  if (platform::Transform* overlay = screenManager->CurrentOverlayRoot()) {
    GetTransform().SetParent(overlay, false);
    // Last among its siblings, so that the overlay is drawn above the rest of the new root.
    // Without an overlay root the controller stays detached.
    GetTransform().SetAsLastSibling();
  }
}

}  // namespace metagame
