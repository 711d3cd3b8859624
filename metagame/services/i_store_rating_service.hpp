#pragma once

#include "platform/core/task.hpp"

namespace metagame {

// The device side of asking the player to rate the app.
class IStoreRatingService {
 public:
  virtual ~IStoreRatingService() = default;
  virtual platform::Task<> LaunchStoreRating() = 0;
};

}  // namespace metagame
