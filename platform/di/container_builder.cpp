/*
 * Adds type-erased registrations and turns everything collected into a scope. Build hands the
 * registrations over to the scope, so the builder is spent afterwards.
 */
#include "platform/di/container_builder.hpp"

#include <stdexcept>

namespace platform::di {

void ContainerBuilder::RegisterFactory(TypeId type,
                                       std::function<std::shared_ptr<void>(Scope&)> factory,
                                       Lifetime lifetime) {
  if (!factory) throw std::invalid_argument("RegisterFactory: no factory");
  auto& registration = *registrations_.emplace_back(std::make_unique<detail::Registration>());
  registration.type = type;
  registration.lifetime = lifetime;
  // No static type is known here, so the pointer passes through unchanged: the factory must return
  // a pointer to the very type that `type` names.
  registration.self = [](void* object) { return object; };
  registration.create = std::move(factory);
}

void ContainerBuilder::RegisterBuildCallback(std::function<void(Scope&)> callback) {
  if (!callback) throw std::invalid_argument("RegisterBuildCallback: no callback");
  buildCallbacks_.push_back(std::move(callback));
}

std::shared_ptr<Scope> ContainerBuilder::Build() { return Build(nullptr); }

std::shared_ptr<Scope> ContainerBuilder::Build(std::shared_ptr<Scope> parent) {
  if (built_) throw std::logic_error("ContainerBuilder: already built");
  // Set before anything is moved or called, so a callback that calls Build again, or a retry after
  // a failed build, gets the error instead of an emptied builder.
  built_ = true;
  std::shared_ptr<Scope> scope(new Scope(std::move(parent), std::move(registrations_)));
  for (auto& callback : buildCallbacks_) callback(*scope);
  scope->CollectEntryPoints();
  return scope;
}

}  // namespace platform::di
