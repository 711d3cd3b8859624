#include "framework/di/kovix_wrapper.hpp"

#include "platform/di/resolution_error.hpp"

namespace framework {

KovixWrapper::KovixWrapper(std::weak_ptr<platform::di::Scope> container)
    : container_(std::move(container)) {}

std::shared_ptr<platform::di::Scope> KovixWrapper::Resolver() {
  auto scope = container_.lock();
  if (!scope) throw platform::di::ResolutionError("The scope of this container is gone");
  return scope;
}

std::shared_ptr<void> KovixWrapper::Resolve(platform::di::TypeKey type) {
  return Resolver()->Resolve(type);
}

std::shared_ptr<void> KovixWrapper::Find(platform::di::TypeKey type) {
  return Resolver()->TryResolve(type);
}

}  // namespace framework
