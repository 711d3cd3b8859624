#pragma once

namespace services {

// Marks a service that reports paid ad impressions; the ad installer registers each one.
class IAdRevenueTracker {
 public:
  virtual ~IAdRevenueTracker() = default;
};

}  // namespace services
