#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/cancellation.hpp"
#include "platform/core/task.hpp"

namespace platform::device {

enum class ReviewError { None, PlayStoreNotFound, NetworkError, Unknown };

// What a successful request hands back for the launch.
struct ReviewInfo {
  std::uint64_t Id = 0;
};

struct ReviewRequest {
  ReviewError Error = ReviewError::None;
  std::optional<ReviewInfo> Info;  // set when Error is None
};

// The store's in-app review flow. Both steps complete on the main thread in a later frame; a
// cancelled token ends them with OperationCanceledException.
class IInAppReview {
 public:
  virtual ~IInAppReview() = default;
  virtual Task<ReviewRequest> RequestReviewFlow(CancellationToken token = {}) = 0;
  // Launching without information from a request fails.
  virtual Task<ReviewError> LaunchReviewFlow(std::optional<ReviewInfo> info,
                                             CancellationToken token = {}) = 0;
};

}  // namespace platform::device
