#pragma once

#include <cstdint>

namespace metagame_screens {

// A quest's progress as flags; they only grow until the quest is reset.
enum class QuestStatus : std::int32_t {
  None = 0,
  Started = 1,
  Shown = 2,
  Completed = 4,
  Collected = 8,
  NotCompleted = 3,  // started and shown
  NotCollected = 7,  // started, shown and completed
  All = 15,
};

constexpr QuestStatus operator|(QuestStatus a, QuestStatus b) {
  return static_cast<QuestStatus>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr QuestStatus operator&(QuestStatus a, QuestStatus b) {
  return static_cast<QuestStatus>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(QuestStatus status, QuestStatus flag) { return (status & flag) == flag; }

}  // namespace metagame_screens
