#pragma once

#include <memory>

#include "platform/di/container_builder.hpp"
#include "platform/di/scope.hpp"
#include "platform/engine/component.hpp"

namespace framework {

// A component that owns one container scope: built from Configure when the component wakes (before
// the other components of its batch, by its execution order), started before the first frame
// after that, ticked every frame (Tick in the update pass, LateTick in the late-update pass) and
// disposed with the component. A scope without a parent is the project scope, which lives on an
// object kept across scene loads for the whole run.
class LifetimeScope : public platform::Component {
 public:
  static constexpr int kExecutionOrder = -10000;

  // The container scope; null before the component wakes and after it is destroyed.
  const std::shared_ptr<platform::di::Scope>& Container() const noexcept { return container_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 protected:
  // Adds this scope's registrations.
  virtual void Configure(platform::di::ContainerBuilder& builder) { (void)builder; }
  // The scope this one is a child of; null for the project scope.
  virtual std::shared_ptr<platform::di::Scope> ParentContainer() const { return nullptr; }

 private:
  std::shared_ptr<platform::di::Scope> container_;
};

}  // namespace framework
