#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "metagame_screens/quests/quest_kind_registry.hpp"
#include "platform/core/json.hpp"
#include "tables/converters/type_converter.hpp"

namespace metagame_screens {

// One quest cell piece, "Name:{json}", into a std::shared_ptr<TContract> of the named kind. A
// piece without ':' throws std::invalid_argument, an unknown name std::out_of_range, bad JSON
// platform::JsonError.
template <class TContract>
class QuestObjectConverter final : public tables::ITypeConverter {
 public:
  explicit QuestObjectConverter(QuestKindRegistry<TContract> kinds) : kinds_(std::move(kinds)) {}

  bool ConvertFromString(std::string_view text, const tables::TypeDescriptor&,
                         void* value) const override {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
      throw std::invalid_argument("A quest cell item needs 'Name:{json}' (text)");
    }
    *static_cast<std::shared_ptr<TContract>*>(value) =
        kinds_.Create(text.substr(0, colon), platform::ParseJson(text.substr(colon + 1)));
    return true;
  }

 private:
  QuestKindRegistry<TContract> kinds_;
};

}  // namespace metagame_screens
