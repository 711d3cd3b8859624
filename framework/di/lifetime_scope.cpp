/*
 * Ties a container scope to a component's life: builds it on waking, forwards the engine's frame
 * calls to it while it exists, and disposes it on destruction.
 */
#include "framework/di/lifetime_scope.hpp"

namespace framework {

void LifetimeScope::Awake() {
  auto parent = ParentContainer();
  auto configure = [this](platform::di::ContainerBuilder& builder) { Configure(builder); };
  if (parent) {
    container_ = parent->CreateChild(configure);
  } else {
    platform::di::ContainerBuilder builder;
    configure(builder);
    container_ = builder.Build();
  }
}

void LifetimeScope::Start() {
  if (container_) container_->Start();
}

void LifetimeScope::Update() {
  if (container_) container_->Tick();
}

void LifetimeScope::LateUpdate() {
  if (container_) container_->LateTick();
}

void LifetimeScope::OnDestroy() {
  // Moved out first, so Container() is already null while the scope is being disposed.
  if (auto container = std::move(container_)) container->Dispose();
}

}  // namespace framework
