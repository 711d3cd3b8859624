#pragma once

#include "platform/di/container_builder.hpp"

namespace metagame {

// The meta-game library's signals.
class TavexSignalKovix {
 public:
  TavexSignalKovix() = delete;

  // In this order: TutorialCompletionSignal, FTUEButtonClickSignal, FTUEDoActionSignal,
  // FTUETriggerSignal, OnNotEnoughCurrencySignal, OnUpdateCurrencySignal,
  // OnFinishCurrencyAnimationSignal, LevelStartedSignal, LevelEndedSignal, LevelSkippedSignal,
  // RemoteConfigFetchedSucceededSignal, OnRemoveAdsSucceedSignal, TavexOnUpdateBannerStateSignal,
  // OnStateEnterSignal, OnStateExitSignal, ChangeLevelCreativeSignal.
  static void DeclareTavexSignals(platform::di::ContainerBuilder& builder);
};

}  // namespace metagame
