#pragma once

#include "platform/core/ease.hpp"
#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/ui/controls/slider.hpp"
#include "platform/ui/text/text.hpp"

namespace metagame {

// The swinging pointer of a bonus screen: the pointer sweeps from sliderRange.x to sliderRange.y
// and back for ever on scaled time, and the amount under it (Coin) rises from minCoin at both ends
// to maxCoin in the middle, in steps of coinUpdateInterval.
class TavexLuckyBarView : public platform::Component {
 public:
  float Coin() const noexcept { return coin; }

  void BindData(float minCoin, float maxCoin, float coinUpdateInterval = 1.0f,
                platform::tween::Ease ease = platform::tween::Ease::InOutQuart);
  void Pause() { sliderTweener.Pause(); }
  void Resume() { sliderTweener.Play(); }
  void Dispose() { sliderTweener.Kill(); }
  void OnDestroy() override { Dispose(); }

  // The amount at pointer value `value`: maxCoin in the middle of [min, max], minCoin at both
  // ends, rounded to the nearest multiple of `interval` (halves to the even multiple). A range of
  // zero gives maxCoin; an interval of zero or less leaves the amount unrounded.
  static float CoinAt(float value, float min, float max, float minCoin, float maxCoin,
                      float interval);

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<TavexLuckyBarView>);

  void Show(float value, float minCoin, float maxCoin, float interval);

  platform::Ref<platform::ui::Slider> pointer;
  platform::Ref<platform::ui::Text> txtCoin;
  float duration = 1;
  platform::Vector2 sliderRange{0, 1};
  platform::tween::Tween sliderTweener;
  float coin = 0;
};

REFLECT(TavexLuckyBarView, pointer, txtCoin, duration, sliderRange);

}  // namespace metagame
