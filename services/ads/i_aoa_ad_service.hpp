#pragma once

#include <string_view>

namespace services {

// App-open ads.
class IAOAAdService {
 public:
  virtual ~IAOAAdService() = default;
  // The class name of the service, as analytics reports the mediation ("AdMobWrapper").
  virtual std::string_view ServiceClassName() const = 0;
  virtual bool IsAOAReady() = 0;
  virtual void ShowAOAAds() = 0;
};

}  // namespace services
