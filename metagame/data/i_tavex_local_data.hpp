#pragma once

#include "platform/di/type_key.hpp"

namespace metagame {

// A record owned by a controller: the user-data manager resolves that controller before it fills
// the record, so the controller holds the live instance.
class ITavexLocalData {
 public:
  virtual ~ITavexLocalData() = default;
  // The owning controller's class; null for a record without controller.
  virtual platform::di::TypeKey ControllerType() const = 0;
};

}  // namespace metagame
