/*
 * Pins the JSON form of the volumes in both directions: the exact text written, and what a read
 * accepts.
 */
#include "framework/audio/sound_setting.hpp"

#include <gtest/gtest.h>

#include "framework/data/local_data_type.hpp"

namespace framework {
namespace {

TEST(SoundSetting, StoresEachVolumeAsAnObjectWithItsValue) {
  const LocalDataType& type = LocalDataType::Of<SoundSetting>();
  SoundSetting setting;
  setting.SoundValue.SetValue(0.25f);
  EXPECT_EQ(type.Serialize(setting), R"({"MusicValue":{"Value":1.0},"SoundValue":{"Value":0.25}})");

  // The extra HasValue member must not disturb the read of 0.5, and the empty object must not be
  // refused.
  auto read = std::static_pointer_cast<SoundSetting>(
      type.Parse(R"({"MusicValue":{"Value":0.5,"HasValue":true},"SoundValue":{}})"));
  EXPECT_EQ(read->MusicValue.Value(), 0.5f);
  EXPECT_EQ(read->SoundValue.Value(), 1.0f) << "a missing value keeps the default";
}

}  // namespace
}  // namespace framework
