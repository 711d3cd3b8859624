#pragma once

#include <memory>

#include "framework/di/i_dependency_container.hpp"
#include "platform/di/deps.hpp"
#include "platform/di/scope.hpp"

namespace framework {

// The IDependencyContainer of one scope. Registered per scope, so each scope's wrapper resolves
// from that scope. Holds the scope weakly: the scope owns the wrapper.
class KovixWrapper final : public IDependencyContainer {
 public:
  using Dependencies = platform::di::Deps<platform::di::Scope>;
  using Interfaces = platform::di::Types<IDependencyContainer>;

  explicit KovixWrapper(std::weak_ptr<platform::di::Scope> container);

  std::shared_ptr<void> Resolve(platform::TypeId type) override;
  using IDependencyContainer::Resolve;
  void InjectGameObject(platform::GameObject& instance) override;
  platform::GameObject& InstantiatePrefab(const platform::GameObject& prefab) override;

 protected:
  std::shared_ptr<void> Find(platform::TypeId type) override;
  std::shared_ptr<platform::di::Scope> Resolver() override;

 private:
  std::weak_ptr<platform::di::Scope> container_;
};

}  // namespace framework
