/*
 * Each entry point walks one of the lists set at construction and makes the matching lifecycle
 * call on its elements, front to back. An empty list makes the call do nothing, and nothing is
 * caught here, so an exception goes straight to the caller.
 */
#include "framework/di/kovix_adapter.hpp"

namespace framework {

KovixAdapter::KovixAdapter(std::vector<std::shared_ptr<IInitializable>> initializables,
                           std::vector<std::shared_ptr<ITickable>> tickables,
                           std::vector<std::shared_ptr<ILateTickable>> lateTickables,
                           std::vector<std::shared_ptr<IFixedTickable>> fixedTickables,
                           std::vector<std::shared_ptr<ILateDisposable>> lateDisposables)
    : initializables_(std::move(initializables)),
      tickables_(std::move(tickables)),
      lateTickables_(std::move(lateTickables)),
      fixedTickables_(std::move(fixedTickables)),
      lateDisposables_(std::move(lateDisposables)) {}

void KovixAdapter::Start() {
  for (const auto& initializable : initializables_) initializable->Initialize();
}

void KovixAdapter::Tick() {
  for (const auto& tickable : tickables_) tickable->Tick();
}

void KovixAdapter::LateTick() {
  for (const auto& lateTickable : lateTickables_) lateTickable->LateTick();
}

void KovixAdapter::FixedTick() {
  for (const auto& fixedTickable : fixedTickables_) fixedTickable->FixedTick();
}

// The lists stay filled: the bridge's shares in the services end when it is destroyed, not here.
void KovixAdapter::Dispose() {
  for (const auto& lateDisposable : lateDisposables_) lateDisposable->LateDispose();
}

}  // namespace framework
