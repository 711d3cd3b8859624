#pragma once

namespace metagame_screens {

class TavexQuestController;

// A quest's status changed. Each controller fires its own instance every time.
struct QuestStatusChangedSignal {
  TavexQuestController* QuestController = nullptr;
};

}  // namespace metagame_screens
