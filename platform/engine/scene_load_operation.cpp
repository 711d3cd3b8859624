#include "platform/engine/scene_load_operation.hpp"

namespace platform {

// Only records the wish to activate; the scene manager acts on it in a later pass over its pending
// loads. Repeated calls before then share one completion source.
Task<> SceneLoadOperation::ActivateAsync() {
  State& s = *state_;
  if (s.activated) return CompletedTask();
  if (s.error) return FromException<void>(s.error);
  s.allowActivation = true;
  if (!s.activatedSource) s.activatedSource.emplace();
  return s.activatedSource->GetTask();
}

}  // namespace platform
