/*
 * Tells the engine which component, track and marker types the game's screens bring. One function
 * fills the two registries it is given, lets the metagame screens add theirs to the component
 * registry, and adds one named method to a shared event registry. The long include list is needed
 * because each registration is a template call on a concrete type.
 */
#include "game_screens/game_screens_components.hpp"

// Where the engine keeps the field readers and the track and marker readers apart from its
// headers, registering code includes them.
#if __has_include("platform/engine/component_fields_json.hpp")
#include "platform/engine/component_fields_json.hpp"
#endif
#if __has_include("platform/media/sequencer/sequence_types_json.hpp")
#include "platform/media/sequencer/sequence_types_json.hpp"
#endif

#include "framework/tracks/event/event_method_registry.hpp"
#include "game_screens/adoption/naming_bramblet_screen_view.hpp"
#include "game_screens/adoption/select_characteristic_screen_view.hpp"
#include "game_screens/adoption/select_family_screen_view.hpp"
#include "game_screens/flow/adoption/adopt_bramblet_manager.hpp"
#include "game_screens/flow/adoption/intro_adopt_cut_scene_director.hpp"
#include "game_screens/flow/adoption/intro_select_family_cut_scene_director.hpp"
#include "game_screens/flow/adoption/levelinit_screen_view.hpp"
#include "game_screens/flow/adoption/naming_succeed_cut_scene_director.hpp"
#include "game_screens/flow/adoption/select_characteristic_cut_scene_director.hpp"
#include "game_screens/flow/adoption/selected_family_left_cut_scene_director.hpp"
#include "game_screens/flow/adoption/selected_family_right_cut_scene_director.hpp"
#include "game_screens/flow/cutscene/intro_cut_scene_director.hpp"
#include "game_screens/flow/cutscene/loop_cutscene_director.hpp"
#include "game_screens/flow/cutscene/outro_cut_scene_director.hpp"
#include "game_screens/flow/cutscene/select_cutscene_director.hpp"
#include "game_screens/flow/decor/decor_controller.hpp"
#include "game_screens/flow/decor/decor_screen_view.hpp"
#include "game_screens/flow/decor/object_in_decor_screen_view.hpp"
#include "game_screens/flow/level/level_cutscene_view.hpp"
#include "game_screens/flow/running/bramblet_view.hpp"
#include "game_screens/flow/running/character_view.hpp"
#include "game_screens/flow/running/path_follower.hpp"
#include "game_screens/flow/running/path_follower_in_decor.hpp"
#include "game_screens/flow/running/running_view.hpp"
#include "game_screens/flow/running/trivia_running_event_view.hpp"
#include "game_screens/flow/scopes/game_lifetime_scope.hpp"
#include "game_screens/flow/scopes/loading_scene_scope.hpp"
#include "game_screens/flow/scopes/main_scene_scope.hpp"
#include "game_screens/flow/settings/button_cheat.hpp"
#include "game_screens/flow/settings/close_ui.hpp"
#include "game_screens/flow/settings/setting_popup_view.hpp"
#include "game_screens/flow/shop/item_collection_grovan.hpp"
#include "game_screens/flow/shop/object_in_shop.hpp"
#include "game_screens/flow/shop/rotate_bram.hpp"
#include "game_screens/flow/shop/shop_item_view.hpp"
#include "game_screens/flow/shop/shop_view.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "game_screens/home/currency_top_bar_view.hpp"
#include "game_screens/home/home_screen_view.hpp"
#include "game_screens/level_complete/level_complete_screen_view.hpp"
#include "game_screens/level_complete/pendulum_view.hpp"
#include "game_screens/minigames/card_swipe/tinder_swiping_mini_game_screen_view.hpp"
#include "game_screens/minigames/catch_ant/ant_view.hpp"
#include "game_screens/minigames/catch_ant/catch_ant_game_controller.hpp"
#include "game_screens/minigames/catch_ant/catch_ant_mini_game_screen_view.hpp"
#include "game_screens/minigames/drop/drop_bramblet_mini_game_screen_view.hpp"
#include "game_screens/minigames/drop/drop_bramblet_mini_game_view.hpp"
#include "game_screens/option/selectable_option_screen_view.hpp"
#include "game_screens/option/selectable_option_view.hpp"
#include "game_screens/overlay/dialog_receiver.hpp"
#include "game_screens/overlay/dialog_view.hpp"
#include "game_screens/overlay/root_overlay_ui.hpp"
#include "game_screens/overlay/root_ui_overlay_effect.hpp"
#include "game_screens/overlay/screen_position_view.hpp"
#include "game_screens/running/answer_item_view.hpp"
#include "game_screens/running/invisible_background.hpp"
#include "game_screens/running/multiple_choice_trivia_popup_view.hpp"
#include "game_screens/running/personality_test_trivia_popup_view.hpp"
#include "game_screens/running/reveal_fact_popup_view.hpp"
#include "game_screens/running/running_bramblet_screen_view.hpp"
#include "game_screens/transition/simple_transition_view.hpp"
#include "game_screens/transition/text_transition_view.hpp"
#include "game_screens/transition/title_transition_view.hpp"
#include "game_screens/transition/transition_receiver.hpp"
#include "game_screens/ui_delay_appear.hpp"
#include "metagame_screens/metagame_screens_components.hpp"
#include "platform/ui/core/canvas_group.hpp"

namespace game_screens {

// Call this before loading scenes or sequences that use these types, since a registry can only
// answer for what has been entered in it. A new component class needs its header above and one
// line here. The two registries belong to the caller, while the event method registry at the end
// is reached through its own global instance.
void RegisterGameScreensComponents(platform::ComponentRegistry& registry,
                                   platform::media::SequenceTypes& sequences) {
  // Dialogs and transitions appear twice in this function: their views and receivers are
  // components and go here, while their tracks and markers go to the sequence registry further
  // down. Adding a new marker for either therefore means a line in the second block, not in this
  // one.
  registry.Register<overlay::RootOverlayUI>();
  registry.Register<overlay::ScreenPositionView>();
  registry.Register<overlay::RootUIOverlayEffect>();
  registry.Register<overlay::DialogView>();
  registry.Register<overlay::DialogReceiver>();
  registry.Register<transition::TitleTransitionView>();
  registry.Register<transition::TextTransitionView>();
  registry.Register<transition::SimpleTransitionView>();
  registry.Register<transition::TransitionReceiver>();
  registry.Register<UIDelayAppear>();
  // The lifetime scopes are registered like ordinary views because they are components too.
  // MainSceneScope follows further down, next to the main scene's handler.
  registry.Register<flow::GameLifetimeScope>();
  registry.Register<flow::LoadingSceneScope>();
  registry.Register<flow::RunningView>();
  registry.Register<flow::BrambletView>();
  registry.Register<flow::CharacterView>();
  registry.Register<flow::PathFollower>();
  registry.Register<flow::PathFollowerInDecor>();
  registry.Register<flow::TriviaRunningEventView>();
  // Running types live in two namespaces: those in flow, just above, and those in running, from
  // here on. The qualifier has to match the namespace of the header that declares the class.
  registry.Register<running::RunningBrambletScreenView>();
  registry.Register<running::AnswerItemView>();
  registry.Register<running::InvisibleBackground>();
  registry.Register<running::MultipleChoiceTriviaPopupView>();
  registry.Register<running::PersonalityTestTriviaPopupView>();
  registry.Register<running::RevealFactPopupView>();
  registry.Register<flow::MainSceneScope>();
  // This is the component that switches the five main-scene contexts. Its fields are listed by the
  // REFLECT line in its own header, so a new field is added there and this line stays as it is.
  registry.Register<flow::NextGameStateHandler>();
  registry.Register<flow::LevelCutsceneView>();
  // The directors are registered one by one as separate types, even though they do related work;
  // registering one does not cover another.
  registry.Register<flow::IntroCutSceneDirector>();
  registry.Register<flow::LoopCutsceneDirector>();
  registry.Register<flow::OutroCutSceneDirector>();
  registry.Register<flow::SelectCutsceneDirector>();
  // Only the view side of the mini-games is listed. LoopCutSceneState opens these screens through
  // presenter classes, which are not registered here, and the same split holds for the other
  // screens in this function.
  registry.Register<minigames::DropBrambletMiniGameView>();
  registry.Register<minigames::DropBrambletMiniGameScreenView>();
  registry.Register<minigames::AntView>();
  registry.Register<minigames::CatchAntGameController>();
  registry.Register<minigames::CatchAntMiniGameScreenView>();
  registry.Register<minigames::TinderSwipingMiniGameScreenView>();
  registry.Register<flow::SettingPopupView>();
  registry.Register<flow::CloseUI>();
  registry.Register<flow::ButtonCheat>();
  // Shop entries mix interface views with objects placed in the scene; the registry makes no
  // difference between them, and both need a line.
  registry.Register<flow::ShopView>();
  registry.Register<flow::ShopItemView>();
  registry.Register<flow::ItemCollectionGrovan>();
  registry.Register<flow::ObjectInShop>();
  registry.Register<flow::RotateBram>();
  // The decor screen is spread over a view, a controller and an object view, each registered
  // separately. PathFollowerInDecor, which also belongs to the decor by its name, is entered above
  // with the other path follower.
  registry.Register<flow::DecorScreenView>();
  registry.Register<flow::DecorController>();
  registry.Register<flow::ObjectInDecorScreenView>();
  // The one template screen the game opens: the connection-lost popup.
  metagame_screens::RegisterMetagameScreensComponents(registry);
  // Registration continues in the same registry after the metagame call, so the adoption types
  // below and the metagame types end up side by side.
  registry.Register<flow::AdoptBrambletManager>();
  registry.Register<flow::LevelinitScreenView>();
  registry.Register<flow::IntroAdoptCutSceneDirector>();
  registry.Register<flow::SelectCharacteristicCutSceneDirector>();
  registry.Register<flow::IntroSelectFamilyCutSceneDirector>();
  registry.Register<flow::SelectedFamilyLeftCutSceneDirector>();
  registry.Register<flow::SelectedFamilyRightCutSceneDirector>();
  registry.Register<flow::NamingSucceedCutSceneDirector>();
  registry.Register<adoption::SelectCharacteristicScreenView>();
  registry.Register<adoption::SelectFamilyScreenView>();
  registry.Register<adoption::NamingBrambletScreenView>();
  // OpenHomeScreen reaches this view through its presenter and switches its touch blocking around
  // the level preload.
  registry.Register<home::HomeScreenView>();
  registry.Register<home::CurrencyTopBarView>();
  registry.Register<option::SelectableOptionScreenView>();
  registry.Register<option::SelectableOptionView>();
  registry.Register<level_complete::PendulumView>();
  registry.Register<level_complete::LevelCompleteScreenView>();

  // Tracks and markers use different calls, and a type has to go through the one that fits its
  // kind. Transitions and dialogs each bring one track and two markers: one marker besides the one
  // named for hiding. HideTransitionMaker is spelled that way in its class and is registered as a
  // marker all the same.
  sequences.RegisterTrack<transition::TransitionTracker>();
  sequences.RegisterMarker<transition::TransitionMarker>();
  sequences.RegisterMarker<transition::HideTransitionMaker>();
  sequences.RegisterTrack<overlay::DialogTracker>();
  sequences.RegisterMarker<overlay::DialogMarker>();
  // After the last marker, the event registry gets a method under the text name SetAlpha for
  // CanvasGroup. That text is the lookup key, so renaming the C++ method needs a new pointer here
  // but must leave the string alone, or sequences that use the name would no longer find it.
  sequences.RegisterMarker<overlay::HideDialogMarker>();

  // The transition covers show and hide themselves from their sequences.
  framework::EventMethodRegistry::Instance().Register<platform::ui::CanvasGroup>(
      "SetAlpha", &platform::ui::CanvasGroup::SetAlpha);
}

}  // namespace game_screens
