#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/di/inject_attribute.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/highlight/highlight_element.hpp"
#include "metagame/highlight/highlight_hand.hpp"
#include "metagame/highlight/type_config_hand.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/composite_disposable.hpp"
#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace metagame {

// The tutorial highlight: an overlay that dims the screen and lifts the elements a step names
// above it, optionally with pointing hands, until the player taps the highlighted button (or, when
// any tap will do, the full-screen button). It lives across scene loads, on top of each scene's
// overlay root.
//
// A highlight path is split at "|": its first part is "RootUICanvas" (search the whole root UI
// canvas), the name of a listed screen presenter class (search its view), or anything else (search
// the current screen, the first part then naming an element after the others); each further part
// names a HighlightElement object to lift.
class HighlightController : public platform::Component,
                            public framework::InjectAttribute<HighlightController> {
 public:
  static constexpr std::string_view ROOT_UI_LOCATION = "RootUICanvas";

  using InjectDependencies = platform::di::Deps<screenflow::IScreenManager, framework::SignalBus>;
  void Construct(std::shared_ptr<screenflow::IScreenManager> screenManager,
                 std::shared_ptr<framework::SignalBus> signalBus);

  // Completes once the step is on screen, or once the lookup gave up ("Highlight object not
  // found" after 100 tries, one per frame) and the highlight is off. `clickable`: only the lifted
  // button ends the step; otherwise any tap on the overlay does. Fails when an element cannot be
  // lifted.
  platform::Task<> SetHighlight(std::string highlightPath, bool clickable = false,
                                std::function<void()> onButtonDown = nullptr);
  // Hands on the current elements: `params` holds the delay (AppearOneByOneWithDelay), or the
  // delay and the move time (MoveOneByOneWithDelay), in seconds.
  void ConfigHand(TypeConfigHand type, platform::Vector2 handSize, float radius,
                  const std::string& anchor, platform::Vector3 rotation,
                  const std::vector<float>& params);
  void TurnOffHighlight();

  // The elements of the current step, in path order.
  const std::vector<platform::Ref<HighlightElement>>& HighlightObjects() const {
    return highlightObjects;
  }
  // The rotation of a hand pointing from `anchor`, in degrees about the view axis.
  static float AnchorAngle(std::string_view anchor);

  void Awake() override;
  void OnDestroy() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<HighlightController>);

  bool TryFind(const std::string& highlightPath);
  void BindStep(bool clickable, const std::function<void()>& onButtonDown);
  void Restore();
  HighlightElement* Outermost() const;
  void ScrollIntoView(HighlightElement& element) const;
  HighlightHand& ShowHand(platform::Vector2 handSize, float radius, float angle);
  void ReturnHand(HighlightHand& hand);
  void ReturnAllHands();
  void CancelHandFlows();
  platform::Task<> AppearOneByOne(std::vector<platform::Ref<HighlightElement>> elements,
                                  platform::Vector2 handSize, float radius, float angle,
                                  int delayMs, platform::CancellationToken token);
  platform::Task<> MoveOneByOne(std::vector<platform::Ref<HighlightElement>> elements,
                                platform::Vector2 handSize, float radius, float angle, int delayMs,
                                float moveTime, platform::CancellationToken token);
  void OnStartLoadingNewScene();
  void OnFinishLoadingNewScene();

  platform::Ref<platform::ui::Button> btnCompleteStep;
  platform::Ref<HighlightHand> highlightHand;

  platform::CompositeDisposable disposables;
  platform::CompositeDisposable sceneSubscriptions_;
  std::shared_ptr<screenflow::IScreenManager> screenManager;
  std::shared_ptr<framework::SignalBus> signalBus;
  std::vector<platform::Ref<HighlightElement>> highlightObjects;
  std::deque<platform::Ref<HighlightHand>> handPools;
  std::vector<platform::Ref<HighlightHand>> activeHand;
  // The running hand flows of the step; a new step or turning off ends them.
  std::optional<platform::CancellationTokenSource> handFlows_;
};

REFLECT(HighlightController, btnCompleteStep, highlightHand);

}  // namespace metagame
