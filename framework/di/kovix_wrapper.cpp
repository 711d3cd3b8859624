/*
 * Forwards each request to the scope that the wrapper points at weakly. Every method first turns
 * that pointer into an owning one through Resolver, which throws once the scope is gone. The two
 * object methods pass components to IInjectable, so unmarked ones are left as they are.
 */
#include "framework/di/kovix_wrapper.hpp"

#include "framework/di/inject_attribute.hpp"
#include "platform/di/resolution_error.hpp"
#include "platform/engine/engine.hpp"

namespace framework {

KovixWrapper::KovixWrapper(std::weak_ptr<platform::di::Scope> container)
    : container_(std::move(container)) {}

std::shared_ptr<platform::di::Scope> KovixWrapper::Resolver() {
  auto scope = container_.lock();
  if (!scope) throw platform::di::ResolutionError("The scope of this container is gone");
  return scope;
}

std::shared_ptr<void> KovixWrapper::Resolve(platform::TypeId type) {
  return Resolver()->Resolve(type);
}

// Null for an unregistered type, where Resolve throws; a scope that is gone throws here too.
std::shared_ptr<void> KovixWrapper::Find(platform::TypeId type) {
  return Resolver()->TryResolve(type);
}

void KovixWrapper::InjectGameObject(platform::GameObject& instance) {
  auto scope = Resolver();
  for (platform::Component* component :
       instance.GetComponentsInChildren<platform::Component>(/*includeInactive=*/true)) {
    IInjectable::InjectComponent(*component, *scope);
  }
}

platform::GameObject& KovixWrapper::InstantiatePrefab(const platform::GameObject& prefab) {
  // Held in a local because the callback uses the scope by reference while the copy is being made.
  auto scope = Resolver();
  return platform::Instantiate(prefab, nullptr, false, [&scope](platform::Component& component) {
    IInjectable::InjectComponent(component, *scope);
  });
}

}  // namespace framework
