#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/json.hpp"
#include "platform/core/type_name.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

// The kinds a quest cell may name for one contract (IReward, ICondition, IRedirectTarget): an
// explicit list, so table data never chooses a class outside it. A kind's name is its class name
// without the contract's name minus its first letter ("CollectCurrencyCondition" is
// "CollectCurrency" for ICondition), or the whole class name when it does not end so.
template <class TContract>
class QuestKindRegistry {
 public:
  // Two kinds of one name throw std::logic_error.
  template <class... TKind>
  explicit QuestKindRegistry(platform::di::Types<TKind...>) {
    (Add<TKind>(), ...);
  }

  static std::string_view NameOf(std::string_view className) {
    const std::string_view suffix = platform::TypeName<TContract>().substr(1);
    if (className.size() > suffix.size() && className.ends_with(suffix)) {
      className.remove_suffix(suffix.size());
    }
    return className;
  }

  // A new object of the named kind, its members read from `json` (unknown members ignored,
  // missing ones at their defaults). An unknown name throws std::out_of_range.
  std::shared_ptr<TContract> Create(std::string_view name, const platform::Json& json) const {
    const auto it = kinds_.find(name);
    if (it == kinds_.end()) {
      throw std::out_of_range(
          fmt::format("The given key '{}' was not present in the dictionary.", name));
    }
    return it->second(json);
  }

 private:
  template <class TKind>
  void Add() {
    const std::string_view name = NameOf(platform::TypeName<TKind>());
    const bool added = kinds_
                           .emplace(name,
                                    [](const platform::Json& json) -> std::shared_ptr<TContract> {
                                      auto kind = std::make_shared<TKind>();
                                      platform::FromJsonInto(json, *kind);
                                      return kind;
                                    })
                           .second;
    if (!added) {
      throw std::logic_error(
          fmt::format("An item with the same key has already been added. Key: {}", name));
    }
  }

  std::unordered_map<std::string_view,
                     std::function<std::shared_ptr<TContract>(const platform::Json&)>>
      kinds_;
};

}  // namespace metagame_screens
