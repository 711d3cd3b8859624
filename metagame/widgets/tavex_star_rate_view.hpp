#pragma once

#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace metagame {

// A star rating: the stars light one after another, each timeDelay after the last, spinning and
// growing in over timeAnimStar, on scaled time.
class TavexStarRateView : public platform::Component {
 public:
  // Completes when the last star has started its animation. Rates beyond the stars light all.
  platform::Task<> SetStarRate(int rate);

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<TavexStarRateView>);

  std::vector<platform::Ref<platform::GameObject>> StarOnList;
  std::vector<platform::Ref<platform::GameObject>> StarOffList;
  float timeAnimStar = 1.5f;
  float timeDelay = 0.3f;
};

REFLECT(TavexStarRateView, StarOnList, StarOffList, timeAnimStar, timeDelay);

}  // namespace metagame
