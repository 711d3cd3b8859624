#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/task.hpp"
#include "platform/device/application.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// Builds notification texts: every "{name}" placeholder becomes its replacement, the product's
// name when none is set.
class NotificationMappingHelper {
 public:
  using Dependencies = platform::di::Deps<platform::device::IApplication>;

  explicit NotificationMappingHelper(std::shared_ptr<platform::device::IApplication> application)
      : application_(std::move(application)) {}

  platform::Task<std::string> GetFormatString(std::string key);
  std::string GetReplacement(std::string placeholder) const;

  std::unordered_map<std::string, std::string> ReplacementCustoms;

 private:
  std::shared_ptr<platform::device::IApplication> application_;
};

}  // namespace metagame
