/*
 * Declares the library's shared signals on the container builder in one place, from tutorial steps
 * and currency to levels, ads and state changes. It is a plain function, so the signal headers are
 * needed only here and code that includes the installer's header does not pull them in. Signals of
 * the deep-link and permission services are declared by those services' own installers instead.
 */
#include "metagame/installer/tavex_signal_kovix.hpp"

#include "framework/signals/signal_bus_kovix.hpp"
#include "metagame/signals/change_level_creative_signal.hpp"
#include "metagame/signals/ftue_button_click_signal.hpp"
#include "metagame/signals/ftue_do_action_signal.hpp"
#include "metagame/signals/ftue_trigger_signal.hpp"
#include "metagame/signals/level_ended_signal.hpp"
#include "metagame/signals/level_skipped_signal.hpp"
#include "metagame/signals/level_started_signal.hpp"
#include "metagame/signals/on_finish_currency_animation_signal.hpp"
#include "metagame/signals/on_not_enough_currency_signal.hpp"
#include "metagame/signals/on_remove_ads_succeed_signal.hpp"
#include "metagame/signals/on_update_currency_signal.hpp"
#include "metagame/signals/tavex_on_update_banner_state_signal.hpp"
#include "metagame/signals/tutorial_completion_signal.hpp"
#include "metagame/state_machine/on_state_enter_signal.hpp"
#include "metagame/state_machine/on_state_exit_signal.hpp"
#include "services/remote_config/remote_config_fetched_succeeded_signal.hpp"

namespace metagame {

// A new shared signal needs its include above and a line here, and the list in the header names
// them in the same order.
void TavexSignalKovix::DeclareTavexSignals(platform::di::ContainerBuilder& builder) {
  using framework::SignalBusKovix;
  SignalBusKovix::DeclareSignal<TutorialCompletionSignal>(builder);
  SignalBusKovix::DeclareSignal<FTUEButtonClickSignal>(builder);
  SignalBusKovix::DeclareSignal<FTUEDoActionSignal>(builder);
  SignalBusKovix::DeclareSignal<FTUETriggerSignal>(builder);
  SignalBusKovix::DeclareSignal<OnNotEnoughCurrencySignal>(builder);
  SignalBusKovix::DeclareSignal<OnUpdateCurrencySignal>(builder);
  SignalBusKovix::DeclareSignal<OnFinishCurrencyAnimationSignal>(builder);
  SignalBusKovix::DeclareSignal<LevelStartedSignal>(builder);
  SignalBusKovix::DeclareSignal<LevelEndedSignal>(builder);
  SignalBusKovix::DeclareSignal<LevelSkippedSignal>(builder);
  // This signal type belongs to the services library, yet it is declared here along with the
  // meta-game's own.
  SignalBusKovix::DeclareSignal<services::RemoteConfigFetchedSucceededSignal>(builder);
  SignalBusKovix::DeclareSignal<OnRemoveAdsSucceedSignal>(builder);
  SignalBusKovix::DeclareSignal<TavexOnUpdateBannerStateSignal>(builder);
  // Entering and leaving a state are two separate signal types, so a listener can subscribe to one
  // without the other.
  SignalBusKovix::DeclareSignal<OnStateEnterSignal>(builder);
  SignalBusKovix::DeclareSignal<OnStateExitSignal>(builder);
  SignalBusKovix::DeclareSignal<ChangeLevelCreativeSignal>(builder);
}

}  // namespace metagame
