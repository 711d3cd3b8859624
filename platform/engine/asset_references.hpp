#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/core/type_id.hpp"

namespace platform {

// How serialized fields that name an asset by its key (an image's sprite) find the asset: one
// finder per asset class, set by whoever owns the assets (the app sets the keyed catalogue's,
// see catalogue_references.hpp). Part of an Engine, so a field's reader asks the current engine.
class AssetReferences {
 public:
  template <class T>
  using Finder = std::function<std::shared_ptr<const T>(std::string_view key)>;

  template <class T>
  void SetFinder(Finder<T> finder) {
    finders_.insert_or_assign(platform::TypeIdOf<T>(),
                              [finder = std::move(finder)](std::string_view key) {
                                return std::shared_ptr<const void>(finder(key));
                              });
  }

  // Whether T assets are found by key at all; without a finder a reader keeps the key as written.
  template <class T>
  bool Finds() const {
    return finders_.contains(platform::TypeIdOf<T>());
  }

  // The T of the key: null without a finder or for a key that names no T. A finder's error (an
  // asset that cannot be made) propagates.
  template <class T>
  std::shared_ptr<const T> Find(std::string_view key) const {
    auto it = finders_.find(platform::TypeIdOf<T>());
    if (it == finders_.end()) return nullptr;
    return std::static_pointer_cast<const T>(it->second(key));
  }

 private:
  std::unordered_map<platform::TypeId, std::function<std::shared_ptr<const void>(std::string_view)>>
      finders_;
};

}  // namespace platform
