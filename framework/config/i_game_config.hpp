#pragma once

namespace framework {

// A sub-configuration held by the kit configuration asset, found there by its exact class. A
// class stored in the asset registers itself for JSON with
// platform::RegisterJsonType<TheConfig, IGameConfig>() before the asset is loaded. Abstract, so
// that an element stored without its class is refused rather than read as nothing.
class IGameConfig {
 public:
  virtual ~IGameConfig() = 0;
};

inline IGameConfig::~IGameConfig() = default;

}  // namespace framework
