#pragma once

#include <functional>
#include <string>

#include "platform/core/cancellation.hpp"
#include "platform/core/task.hpp"

namespace services {

// Values an operator may change without a new build, each read with a default.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;

  // This provider has fresh remote values in this run.
  virtual bool IsConfigFetchedSucceed() const = 0;
  virtual std::string GetRemoteConfigStringValue(const std::string& key,
                                                 const std::string& defaultValue) = 0;
  virtual bool GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) = 0;
  virtual int GetRemoteConfigIntValue(const std::string& key, int defaultValue) = 0;
  virtual float GetRemoteConfigFloatValue(const std::string& key, float defaultValue) = 0;

  // Waits, checking once a frame, until values have been fetched, then hands the bool value to
  // `setter`; never calls it when values do not arrive in this run (or `token` is cancelled).
  void GetRemoteConfigBoolValueAsync(std::string key, std::function<void(bool)> setter,
                                     bool defaultValue, platform::CancellationToken token = {});
};

// The in-game provider's contract; it adds nothing.
class IInGameRemoteConfig : public IRemoteConfig {};

}  // namespace services
