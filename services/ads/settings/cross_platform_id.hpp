#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/reflect.hpp"

namespace services {

class Util {
 public:
  Util() = delete;
  // The empty string for an empty text, else the text without surrounding white space.
  static std::string AutoTrimId(std::string_view id);
  // The same, as a view into `id`.
  static std::string_view TrimmedId(std::string_view id);
};

// A text with one value per platform; this platform reads the Android one.
class CrossPlatformId {
 public:
  CrossPlatformId() = default;
  CrossPlatformId(std::string iosId, std::string androidId)
      : mIosId(std::move(iosId)), mAndroidId(std::move(androidId)) {}
  virtual ~CrossPlatformId() = default;

  virtual std::string Id() const { return AndroidId(); }
  virtual std::string AndroidId() const { return mAndroidId; }

  // Equal when both Id texts are equal.
  friend bool operator==(const CrossPlatformId& a, const CrossPlatformId& b) {
    return a.Id() == b.Id();
  }

  std::string mIosId;
  std::string mAndroidId;
};
REFLECT(CrossPlatformId, mIosId, mAndroidId);

// An ad unit id (or a key-table text): its Id is the Android text trimmed of white space.
class AdId final : public CrossPlatformId {
 public:
  using CrossPlatformId::CrossPlatformId;
  std::string AndroidId() const override { return Util::AutoTrimId(mAndroidId); }
  // Id() without a copy, for what asks for it every frame.
  std::string_view IdView() const { return Util::TrimmedId(mAndroidId); }
};
REFLECT(AdId, mIosId, mAndroidId);

}  // namespace services

template <>
struct std::hash<services::AdId> {
  std::size_t operator()(const services::AdId& id) const noexcept {
    return std::hash<std::string>{}(id.Id());
  }
};
