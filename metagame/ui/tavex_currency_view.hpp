#pragma once

#include <memory>
#include <string>

#include "framework/signals/signal_bus.hpp"
#include "metagame/signals/on_finish_currency_animation_signal.hpp"
#include "metagame/ui/tavex_flying_animation_view.hpp"
#include "platform/core/color.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/ui/text/text.hpp"

namespace metagame {

class TavexInventoryDataController;

// The counter of one currency in a view and the landing point of its flying items. It shows the
// balance when created and counts up (green) or down (red) to each new balance when the change's
// flight has ended, pulsing its icon; a newer change replaces a running count. Unscaled time.
class TavexCurrencyView : public TavexFlyingAnimationView {
 public:
  std::string CurrencyKey() const override { return currencyId; }
  platform::RectTransform* CurrencyIcon() const { return currencyIcon.Get(); }

  void Awake() override { OnAwake(); }
  void OnDestroy() override;

 protected:
  // Resolves its services from the current scene's container and shows the balance.
  virtual void OnAwake();

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<TavexCurrencyView>);

  void OnFinishCurrencyAnimation(const OnFinishCurrencyAnimationSignal& signal);
  void SetValue(int value);
  void Reset();

  platform::Ref<platform::ui::Text> currencyValueText;
  std::string currencyId;
  float animDuration = 1.5f;
  platform::Ref<platform::RectTransform> currencyIcon;
  platform::Color defaultColor{1, 1, 1, 1};
  std::shared_ptr<framework::SignalBus> signalBus;
  std::shared_ptr<TavexInventoryDataController> inventory_;
  platform::tween::Tween updateCurrencyTween;
};

REFLECT_DERIVED(TavexCurrencyView, TavexFlyingAnimationView, currencyValueText, currencyId,
                animDuration, currencyIcon);

}  // namespace metagame
