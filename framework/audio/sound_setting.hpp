#pragma once

#include "framework/data/i_local_data.hpp"
#include "platform/core/reactive_property_json.hpp"
#include "platform/core/reflect.hpp"

namespace framework {

// The player's volumes, 0 to 1: stored under "LD-SoundSetting", each value as an object whose
// "Value" holds the number (hence the property's JSON form here).
class SoundSetting final : public ILocalData {
 public:
  platform::ReactiveProperty<float> MusicValue{1.0f};
  platform::ReactiveProperty<float> SoundValue{1.0f};

  // A new player keeps the defaults.
  void Init() override {}
};
REFLECT(SoundSetting, MusicValue, SoundValue);

}  // namespace framework
