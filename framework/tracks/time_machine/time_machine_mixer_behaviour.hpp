#pragma once

#include <map>
#include <string>

#include "platform/media/sequencer/playable_behaviour.hpp"

namespace platform::media {
class Director;
}

namespace framework {

// Moves the play head for the time-machine clips under it: every frame, each active jump clip
// whose condition holds sets the director's time (again each time the play head reaches it, so
// a jump back loops the section between); a pause clip only marks itself executed. A jump to a
// label no marker clip carries throws std::out_of_range.
class TimeMachineMixerBehaviour final : public platform::media::PlayableBehaviour {
 public:
  // Marker label -> start of the first marker clip carrying it, in seconds.
  std::map<std::string, double, std::less<>> markerClips;
  platform::media::Director* director = nullptr;

  void ProcessFrame(const platform::media::Playable& playable,
                    const platform::media::FrameInfo& info, platform::Object* binding) override;
};

}  // namespace framework
