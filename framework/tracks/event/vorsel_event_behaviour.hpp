#pragma once

#include <optional>
#include <string>

#include "framework/tracks/event/event_invocation_info.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/sequencer/playable_behaviour.hpp"

namespace framework {

// Calls a method of a component on the track's bound object when the play head enters its clip
// (not when the sequence is scrubbed or paused into it). `HandlerKey` is "Class.Method" ("none"
// or empty: nothing), looked up in EventMethodRegistry: the target is the first component of the
// object, besides its transform, whose class or registered base class has that name, and the
// method the first of that name taking one parameter when `IsMethodWithParam`, none otherwise.
// `ArgValue` is converted for the parameter: int, float and bool parse (0, 0.0 or false when the
// text does not), text passes as it is, an enumeration takes the text's number. Errors:
// "Unable to parse callback method: " + key, "No target set for key " + key, "Unable to find
// target behaviour: key " + key + " typename " + class (std::runtime_error, logged by the
// sequencer).
class VorselEventBehaviour : public platform::media::PlayableBehaviour {
 public:
  std::string HandlerKey;
  bool IsMethodWithParam = false;
  // Kept from the authored clips; events are always resolved while the game runs.
  bool InvokeEventsInEditMode = false;
  platform::Ref<platform::GameObject> TargetObject;
  std::string ArgValue;
  // Run-time: the last resolution.
  std::optional<EventInvocationInfo> invocationInfo;

  void OnBehaviourPlay(const platform::media::Playable& playable,
                       const platform::media::FrameInfo& info) override;

 private:
  // The invocation of the handler key, or null for none.
  const EventInvocationInfo* Resolve();
  void Invoke(const EventInvocationInfo& invocation) const;
};
REFLECT(VorselEventBehaviour, HandlerKey, IsMethodWithParam, InvokeEventsInEditMode, ArgValue);

}  // namespace framework
