/*
 * Turns a quest's status and its single condition handler into a label and a bar fill; 3 of 10
 * gives "3/10" and 0.3.
 */
#include "metagame_screens/quests/popup/quest_progress_text.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace metagame_screens {

QuestProgressText QuestProgressText::Of(const TavexQuestController& quest) {
  const QuestStatus status = quest.Progress()->Status;
  if (HasFlag(status, QuestStatus::Completed)) return {"Completed", 1};
  // Checked after Completed, so a finished quest may have several conditions, but before Started,
  // so an unstarted one may not.
  if (quest.Record().CompleteConditions.size() != 1) {
    throw std::logic_error("Sequence contains more than one element");
  }
  if (!HasFlag(status, QuestStatus::Started)) return {};
  const auto* handler = quest.GetCompleteProgressHandlers().front();
  const float current = handler->CurrentProgress();
  const float max = handler->MaxProgress();
  return {fmt::format("{}/{}", current, max), max > 0 ? current / max : 1.0f};
}

}  // namespace metagame_screens
