#pragma once

#include <memory>
#include <string>

#include "platform/core/type_id.hpp"

namespace platform::storage {

// An asset of any class, as a loader made it, with the catalogue type ("text", "prefab", ...)
// it was loaded as.
class LoadedAsset {
 public:
  LoadedAsset() = default;

  template <class T>
  static LoadedAsset Of(std::shared_ptr<T> object, std::string type) {
    LoadedAsset asset;
    asset.object_ = std::move(object);
    asset.class_ = platform::TypeIdOf<T>();
    asset.type_ = std::move(type);
    return asset;
  }

  explicit operator bool() const { return object_ != nullptr; }
  const std::string& Type() const { return type_; }
  platform::TypeId Class() const { return class_; }

  template <class T>
  bool Is() const {
    return object_ && class_ == platform::TypeIdOf<T>();
  }
  // The asset as T, or null when it is of another class.
  template <class T>
  std::shared_ptr<T> As() const {
    return Is<T>() ? std::static_pointer_cast<T>(object_) : nullptr;
  }

 private:
  std::shared_ptr<void> object_;
  platform::TypeId class_;
  std::string type_;
};

}  // namespace platform::storage
