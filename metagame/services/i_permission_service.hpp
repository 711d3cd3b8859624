#pragma once

#include "metagame/services/permission_request.hpp"
#include "platform/core/task.hpp"

namespace metagame {

class IPermissionService {
 public:
  virtual ~IPermissionService() = default;
  // Asks the user when needed; answers whether the permission is granted.
  virtual platform::Task<bool> RequestPermission(PermissionRequest request) = 0;
};

}  // namespace metagame
