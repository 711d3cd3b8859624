/*
 * Hides a network's MREC ads through one call without arguments.
 */
#pragma once

namespace services {

class IMRECAdService {
 public:
  virtual ~IMRECAdService() = default;
  virtual void HideAllMREC() = 0;
};

}  // namespace services
