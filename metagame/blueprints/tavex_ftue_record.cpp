/*
 * Parses a tutorial step's condition text afresh on each call, keeping no parsed copy.
 */
#include "metagame/blueprints/tavex_ftue_record.hpp"

#include "platform/core/json.hpp"

namespace metagame {

std::optional<std::vector<metagame::RequireCondition>> TavexFTUERecord::GetRequireCondition()
    const {
  // Must come before parsing, since empty text is not valid JSON.
  if (RequireCondition.empty()) return std::nullopt;
  return platform::DeserializeJson<std::vector<metagame::RequireCondition>>(RequireCondition);
}

}  // namespace metagame
