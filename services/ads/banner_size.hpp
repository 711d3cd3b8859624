#pragma once

namespace services {

// A banner's size in device-independent units.
struct BannerSize {
  BannerSize() = default;
  BannerSize(int width, int height) : width(width), height(height) {}

  friend bool operator==(const BannerSize&, const BannerSize&) = default;

  int width = 0;
  int height = 0;
};

}  // namespace services
