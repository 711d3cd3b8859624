#pragma once

namespace services {

// App-open ads.
class IAOAAdService {
 public:
  virtual ~IAOAAdService() = default;
  virtual bool IsAOAReady() = 0;
  virtual void ShowAOAAds() = 0;
};

}  // namespace services
