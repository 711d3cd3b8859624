#pragma once

#include <stdexcept>

#include "platform/media/sequencer/playable_behaviour.hpp"

namespace platform::media {

class Director;
class SequenceClip;

// A node of the sequence a director plays, as a behaviour sees it: a clip, with its local time
// and weight, or a track's mixer, whose inputs are the track's clips in time order.
class Playable {
 public:
  // A clip: the director's time minus the clip's start. A mixer: the director's time.
  double GetTime() const noexcept { return time_; }
  // A clip: its duration. A mixer: the sequence's.
  double GetDuration() const noexcept { return duration_; }
  // A clip's weight this frame (0 outside it).
  float GetWeight() const noexcept { return weight_; }

  int GetInputCount() const noexcept { return inputCount_; }
  // std::out_of_range outside 0..GetInputCount()-1.
  const Playable& GetInput(int index) const {
    if (index < 0 || index >= inputCount_) throw std::out_of_range("Playable::GetInput");
    return inputs_[index];
  }
  float GetInputWeight(int index) const { return GetInput(index).weight_; }

  // The node's behaviour (null when its clip or track made none), or that behaviour as T.
  PlayableBehaviour* Behaviour() const noexcept { return behaviour_; }
  template <class T>
  T* GetBehaviour() const {
    return dynamic_cast<T*>(behaviour_);
  }

  Director& GetDirector() const noexcept { return *director_; }
  // The clip this node plays; null for a mixer.
  const SequenceClip* Clip() const noexcept { return clip_; }

 private:
  friend class SequenceGraph;

  double time_ = 0;
  double duration_ = 0;
  float weight_ = 0;
  PlayableBehaviour* behaviour_ = nullptr;
  Director* director_ = nullptr;
  const SequenceClip* clip_ = nullptr;
  const Playable* inputs_ = nullptr;
  int inputCount_ = 0;
};

}  // namespace platform::media
