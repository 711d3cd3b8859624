#pragma once

#include <string>

#include "platform/core/reflect.hpp"

namespace metagame {

// The quest screens' settings.
struct QuestSystemConfig {
  // The notification banner shows from this app-open count on.
  int showNotificationAfterSession = 0;
  bool enableQuestClaimSound = false;
  std::string questClaimSoundKey;
  bool enableQuestNotificationSoundKey = false;
  std::string questNotificationSoundKey;
};
REFLECT(QuestSystemConfig, showNotificationAfterSession, enableQuestClaimSound, questClaimSoundKey,
        enableQuestNotificationSoundKey, questNotificationSoundKey);

}  // namespace metagame
