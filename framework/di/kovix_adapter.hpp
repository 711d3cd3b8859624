#pragma once

#include <memory>
#include <vector>

#include "framework/lifecycle/i_fixed_tickable.hpp"
#include "framework/lifecycle/i_initializable.hpp"
#include "framework/lifecycle/i_late_disposable.hpp"
#include "framework/lifecycle/i_late_tickable.hpp"
#include "framework/lifecycle/i_tickable.hpp"
#include "platform/core/disposable.hpp"
#include "platform/di/deps.hpp"
#include "platform/di/entry_points.hpp"

namespace framework {

// The lifecycle bridge of one scope: turns the container's entry points into calls on the
// services bound as IInitializable, ITickable, ILateTickable, IFixedTickable and ILateDisposable.
// Registered per scope, so every scope runs a bridge of its own. Its lists are fixed when it is
// built: the scope's own registrations in registration order, then the per-scope and transient
// ones of its ancestors built anew for it; an ancestor's single instances belong to the
// ancestor's bridge alone. A call that throws ends that walk (the container reports it); a tick
// walk starts again from the first element on the next frame.
class KovixAdapter final : public platform::di::IStartEntryPoint,
                           public platform::di::ITickEntryPoint,
                           public platform::di::ILateTickEntryPoint,
                           public platform::di::IFixedTickEntryPoint,
                           public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<platform::di::All<IInitializable>, platform::di::All<ITickable>,
                         platform::di::All<ILateTickable>, platform::di::All<IFixedTickable>,
                         platform::di::All<ILateDisposable>>;
  using Interfaces =
      platform::di::Types<platform::di::IStartEntryPoint, platform::di::ITickEntryPoint,
                          platform::di::ILateTickEntryPoint, platform::di::IFixedTickEntryPoint,
                          platform::IDisposable>;

  KovixAdapter(std::vector<std::shared_ptr<IInitializable>> initializables,
               std::vector<std::shared_ptr<ITickable>> tickables,
               std::vector<std::shared_ptr<ILateTickable>> lateTickables,
               std::vector<std::shared_ptr<IFixedTickable>> fixedTickables,
               std::vector<std::shared_ptr<ILateDisposable>> lateDisposables);

  void Start() override;
  void Tick() override;
  void LateTick() override;
  void FixedTick() override;
  void Dispose() override;

 private:
  const std::vector<std::shared_ptr<IInitializable>> initializables_;
  const std::vector<std::shared_ptr<ITickable>> tickables_;
  const std::vector<std::shared_ptr<ILateTickable>> lateTickables_;
  const std::vector<std::shared_ptr<IFixedTickable>> fixedTickables_;
  const std::vector<std::shared_ptr<ILateDisposable>> lateDisposables_;
};

}  // namespace framework
