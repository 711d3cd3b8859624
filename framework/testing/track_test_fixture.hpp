#pragma once

// Test support: an engine with a director that plays sequences read with the framework's tracks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "framework/tracks/custom_tracks.hpp"
#include "platform/core/json.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/media/sequencer/director.hpp"
#include "platform/media/sequencer/sequence_types.hpp"

namespace framework::testing {

class TrackTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.1;

  TrackTest() {
    RegisterCustomTracks(types);
    director.SetPlayOnAwake(false);
  }

  // Sets the sequence (a sequence file's text) on the director, unplayed.
  void Load(std::string_view json) {
    director.SetSequence(types.Read(platform::Json::parse(json)));
  }
  void Bind(std::string_view track, platform::Object& target) {
    director.SetBinding(track, &target);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) loop.Step(kFrame);
  }
  // The display name of a track's clip.
  const std::string& ClipName(std::string_view track, int clip) const {
    return director.Sequence()
        ->FindTrack(track)
        ->Clips()[static_cast<std::size_t>(clip)]
        .DisplayName();
  }

  platform::TestLoop loop;
  platform::Engine engine{loop};
  platform::media::SequenceTypes types;
  platform::GameObject& cutscene = engine.CreateGameObject("Cutscene");
  platform::media::Director& director = cutscene.AddComponent<platform::media::Director>();
};

}  // namespace framework::testing
