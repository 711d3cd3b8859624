#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace framework {

// When a StartupPool makes its pools.
enum class StartupPoolMode : std::int32_t {
  Awake = 0,         // when the component is created
  Start = 1,         // when it starts, before its first frame
  CallManually = 2,  // only through CreateStartupPools
};

struct StartupPoolModel {
  int size = 0;
  platform::Ref<platform::GameObject> prefab;
};
REFLECT(StartupPoolModel, size, prefab);

// A scene component that makes the configured pools (under the manager's default root) once, at
// the moment its mode names.
class StartupPool final : public platform::Component {
 public:
  StartupPoolMode startupPoolMode = StartupPoolMode::Awake;
  std::vector<StartupPoolModel> startupPools;

  // Every configured pool, in order; a second call does nothing.
  void CreateStartupPools();
  bool StartupPoolsCreated() const noexcept { return startupPoolsCreated_; }

  void Awake() override;
  void Start() override;

 private:
  bool startupPoolsCreated_ = false;
};
REFLECT(StartupPool, startupPoolMode, startupPools);

}  // namespace framework
