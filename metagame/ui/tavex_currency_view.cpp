/*
 * Shows a currency balance as text and animates it when a finished-animation signal for the same
 * currency arrives. OnAwake subscribes to the bus, shows the inventory's balance and remembers the
 * text's colour. Each matching signal restarts the count and the icon pulse, and Reset restores
 * colour and scale at the end. OnDestroy stops the count and unsubscribes.
 */
#include "metagame/ui/tavex_currency_view.hpp"

#include "framework/di/di_extensions.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "platform/tween/tween.hpp"

namespace metagame {

void TavexCurrencyView::OnAwake() {
  auto container = framework::DIExtensions::GetCurrentContainer();
  signalBus = container->Resolve<framework::SignalBus>();
  inventory_ = container->Resolve<TavexInventoryDataController>();
  signalBus->Subscribe<OnFinishCurrencyAnimationSignal>(
      this, &TavexCurrencyView::OnFinishCurrencyAnimation);
  SetValue(inventory_->GetCurrencyValue(currencyId));
  // Read before Reset, which writes defaultColor back to the text.
  if (currencyValueText) defaultColor = currencyValueText->GetColor();
  Reset();
}

void TavexCurrencyView::OnDestroy() {
  updateCurrencyTween.Kill();
  // The bus is null if OnAwake never ran.
  if (signalBus) {
    signalBus->TryUnsubscribe<OnFinishCurrencyAnimationSignal>(
        this, &TavexCurrencyView::OnFinishCurrencyAnimation);
  }
}

void TavexCurrencyView::OnFinishCurrencyAnimation(const OnFinishCurrencyAnimationSignal& signal) {
  if (signal.Id != currencyId) return;
  const platform::Ref<TavexCurrencyView> self(this);
  if (platform::RectTransform* icon = currencyIcon.Get()) {
    const platform::Ref<platform::RectTransform> iconRef(icon);
    platform::tween::Kill(*icon);
    // Four yoyo legs of a quarter of the duration each take the scale up, down, up and down, so
    // the pulse lasts as long as the count.
    platform::tween::To([iconRef] { return iconRef->LocalScale(); },
                        [iconRef](platform::Vector3 s) { iconRef->SetLocalScale(s); },
                        platform::Vector3::One() * 1.2f, animDuration * 0.25)
        .SetLoops(4, platform::tween::LoopType::Yoyo)
        .SetUpdate(true)
        .SetTarget(*icon);
  }
  updateCurrencyTween.Kill();
  if (currencyValueText) {
    // An amount of zero counts as a gain and shows green.
    currencyValueText->SetColor(signal.Amount < 0 ? platform::Color{1, 0, 0, 1}
                                                  : platform::Color{0, 1, 0, 1});
  }
  const int finalValue = signal.FinalValue;
  // The start is worked out from the signal, not from the text on screen: a final value of 150
  // with an amount of 30 counts from 120, and 50 with -100 counts down from 150.
  updateCurrencyTween =
      platform::tween::Virtual<int>(finalValue - signal.Amount, finalValue, animDuration,
                                    [self](int value) {
                                      if (self) self->SetValue(value);
                                    })
          .SetUpdate(true)
          .SetTarget(*this)
          .OnComplete([self, finalValue] {
            if (!self) return;
            self->SetValue(finalValue);
            self->Reset();
          });
}

void TavexCurrencyView::SetValue(int value) {
  if (currencyValueText) currencyValueText->SetText(std::to_string(value));
}

void TavexCurrencyView::Reset() {
  if (platform::RectTransform* icon = currencyIcon.Get()) {
    icon->SetLocalScale(platform::Vector3::One());
  }
  updateCurrencyTween.Kill();
  if (currencyValueText) currencyValueText->SetColor(defaultColor);
}

}  // namespace metagame
