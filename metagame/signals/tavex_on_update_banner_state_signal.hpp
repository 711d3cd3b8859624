#pragma once

namespace metagame {

// A banner was shown (true) or the banners were hidden (false).
struct TavexOnUpdateBannerStateSignal {
  TavexOnUpdateBannerStateSignal() = default;
  explicit TavexOnUpdateBannerStateSignal(bool isActive) : IsActive(isActive) {}

  bool IsActive = false;
};

}  // namespace metagame
