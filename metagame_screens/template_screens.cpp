/*
 * Fills two registries with the template's screens: one receives the component classes, the other
 * the presenters. The functions are independent and share no state, so a new screen usually needs
 * an entry in both. In TemplateScreensTest the components are registered in the constructor, while
 * the presenters are listed after Boot, because their registry is resolved from the container.
 */
#include "metagame_screens/template_screens.hpp"

#include "metagame_screens/cheat/creative_select_level_view.hpp"
#include "metagame_screens/cheat/vantor_cheat_view.hpp"
#include "metagame_screens/collection/tabbed/tavex_collection_screen_presenter.hpp"
#include "metagame_screens/collection/tavex_new_collection_screen_presenter.hpp"
#include "metagame_screens/consent/app_tracking_controller.hpp"
#include "metagame_screens/consent/att_scene_scope.hpp"
#include "metagame_screens/daily/tavex_daily_reward_popup_presenter.hpp"
#include "metagame_screens/end_game/ta_vex_win_op2_screen_presenter.hpp"
#include "metagame_screens/end_game/tavex_lose_op2_presenter.hpp"
#include "metagame_screens/end_game/tavex_lose_screen_presenter.hpp"
#include "metagame_screens/end_game/tavex_win_screen_presenter.hpp"
#include "metagame_screens/home/tavex_gameplay_screen_presenter.hpp"
#include "metagame_screens/home/tavex_home_simple_screen_presenter.hpp"
#include "metagame_screens/home/tavex_home_tap_to_play_screen_presenter.hpp"
#include "metagame_screens/home/tavex_level_item_with_star_view.hpp"
#include "metagame_screens/home/tavex_level_select_screen_presenter.hpp"
#include "metagame_screens/leaderboard/tavex_leader_board_popup_presenter.hpp"
#include "metagame_screens/purchase/tavex_remove_ad_popup_presenter.hpp"
#include "metagame_screens/purchase/tavex_start_pack_screen_presenter.hpp"
#include "metagame_screens/rate/tavex_rate_game_popup_presenter.hpp"
#include "metagame_screens/settings/tavex_blend_button_setting_popup_presenter.hpp"
#include "metagame_screens/settings/tavex_setting_popup_presenter.hpp"
#include "metagame_screens/unlock/tavex_item_unlock_popup_presenter.hpp"
#include "metagame_screens/unlock/tavex_suggest_popup_presenter.hpp"
#include "platform/engine/component_fields_json.hpp"

namespace metagame_screens {

// Registered classes can later be found by class name, as the settings test does when it looks up
// a component to write its fields. Besides whole screens, the list holds the adapters and item
// views used inside them.
void RegisterTemplateScreensComponents(platform::ComponentRegistry& registry) {
  registry.Register<TavexRateGamePopupView>();
  registry.Register<TavexSettingPopupView>();
  registry.Register<TavexBlendButtonSettingPopupView>();
  registry.Register<TavexItemUnlockPopupView>();
  registry.Register<TavexSuggestPopupView>();
  registry.Register<TavexHomeSimpleScreenView>();
  registry.Register<TavexHomeTapToPlayScreenView>();
  registry.Register<TavexGameplayScreen>();
  registry.Register<TavexWinScreenView>();
  registry.Register<TavexLoseScreenView>();
  registry.Register<TavexDailyRewardPopupView>();
  registry.Register<TavexDailyRewardPackAdapter>();
  registry.Register<TavexDailyRewardPackView>();
  registry.Register<TavexDailyRewardItemAdapter>();
  registry.Register<TavexDailyRewardItemView>();
  registry.Register<TavexLevelSelectScreenView>();
  registry.Register<TavexLevelGridAdapter>();
  registry.Register<TavexLevelItemView>();
  registry.Register<TavexLevelItemWithStarView>();
  // These two classes spell OP2 in capitals, while their presenters below are
  // TavexLoseOp2Presenter and TaVexWinOp2ScreenPresenter. Names are compared as text, so keep each
  // spelling exactly.
  registry.Register<TavexLoseOP2Screen>();
  registry.Register<TavexWinOP2Screen>();
  registry.Register<TavexLeaderboardPopupView>();
  registry.Register<TavexLeaderboardAdapter>();
  registry.Register<TavexLeaderboardItemView>();
  // The consent and cheat classes from here to the end have no presenter in ListTemplateScreens.
  registry.Register<AttSceneScope>();
  registry.Register<AppTrackingController>();
  registry.Register<VantorCheatView>();
  registry.Register<CreativeSelectLevelView>();
}

// The class name is the key under which a presenter is opened, so renaming a presenter also means
// changing each widget or table that names it.
void ListTemplateScreens(screenflow::ScreenPresenterRegistry& registry) {
  registry.Register<TavexRateGamePopupPresenter, TavexSettingPopupPresenter,
                    TavexBlendButtonSettingPopupPresenter, TavexItemUnlockPopupPresenter,
                    TavexSuggestPopupPresenter, TavexHomeSimpleScreenPresenter,
                    TavexHomeTapToPlayScreenPresenter, TavexGameplayScreenPresenter,
                    TavexWinScreenPresenter, TavexLoseScreenPresenter>();
  // No collection or purchase view is in the component list above; PurchaseScreensTest also calls
  // RegisterMetagameScreensComponents. The tabbed presenter lives in its own namespace and is a
  // different class from TavexNewCollectionScreenPresenter.
  registry.Register<TavexNewCollectionScreenPresenter, TavexRemoveAdPopupPresenter,
                    TavexStartPackScreenPresenter, tabbed::TavexCollectionScreenPresenter>();
  registry.Register<TavexDailyRewardPopupPresenter, TavexLevelSelectScreenPresenter,
                    TavexLoseOp2Presenter, TaVexWinOp2ScreenPresenter,
                    TavexLeaderBoardPopupPresenter>();
}

}  // namespace metagame_screens
