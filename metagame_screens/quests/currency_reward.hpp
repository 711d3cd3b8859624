#pragma once

#include "metagame_screens/quests/i_reward.hpp"
#include "platform/core/reflect.hpp"

namespace metagame_screens {

// The one reward kind: its id goes to the inventory's generic reward (a currency or an item).
class CurrencyReward final : public IReward {};
REFLECT(CurrencyReward, Id, Value, Image);

}  // namespace metagame_screens
