/*
 * Sweeps a slider back and forth with an endless tween and computes the coin amount under it on
 * each update, so that Coin() and the label always come from the same value.
 */
#include "metagame/widgets/tavex_lucky_bar_view.hpp"

#include <cmath>

#include "framework/tracks/counter_format.hpp"
#include "platform/tween/tween.hpp"

namespace metagame {

float TavexLuckyBarView::CoinAt(float value, float min, float max, float minCoin, float maxCoin,
                                float interval) {
  // The divisor -range / 2 is negative, so distance from the middle lowers the amount: for 0 to 1
  // and coins 10 to 100, value 0.25 gives 100 + 90 * 0.25 / -0.5 = 55.
  const float mid = (min + max) / 2;
  const float range = max - min;
  // A bar without a range has no ends: it shows its best amount rather than a NaN.
  const float raw =
      range == 0 ? maxCoin : maxCoin + (maxCoin - minCoin) * std::abs(value - mid) / (-range / 2);
  if (interval <= 0) return raw;
  return std::nearbyint(raw / interval) * interval;  // the default rounding: halves to even
}

void TavexLuckyBarView::BindData(float minCoin, float maxCoin, float coinUpdateInterval,
                                 platform::tween::Ease ease) {
  // A sweep from an earlier binding would go on writing its own amounts.
  sliderTweener.Kill();
  const float min = sliderRange.x;
  const float max = sliderRange.y;
  const platform::Ref<TavexLuckyBarView> self(this);
  // Sets pointer and amount at once, before the first tween update.
  Show(min, minCoin, maxCoin, coinUpdateInterval);
  sliderTweener =
      platform::tween::Virtual<float>(min, max, duration,
                                      [self, minCoin, maxCoin, coinUpdateInterval](float value) {
                                        if (self) {
                                          self->Show(value, minCoin, maxCoin, coinUpdateInterval);
                                        }
                                      })
          .SetEase(ease)
          .SetLoops(-1, platform::tween::LoopType::Yoyo)
          .SetTarget(*this);
}

void TavexLuckyBarView::Show(float value, float minCoin, float maxCoin, float interval) {
  if (pointer) pointer->SetValue(value);
  coin = CoinAt(value, sliderRange.x, sliderRange.y, minCoin, maxCoin, interval);
  if (txtCoin) txtCoin->SetText(framework::CounterFormat::Format("+{0:N0}", coin));
}

}  // namespace metagame
