/*
 * Declares the game's signal types on a container builder, so that the bus resolved from the built
 * scope can carry them. It must run before the container is built. The types differ in payload:
 * some carry an id or a position, others are empty and say everything by their type.
 */
#include "game/signals/game_signals_kovix.hpp"

#include "framework/signals/signal_bus_kovix.hpp"
#include "game/signals/change_game_state_signal.hpp"
#include "game/signals/get_image_sprite_decor_done.hpp"
#include "game/signals/on_buy_item.hpp"
#include "game/signals/on_buy_item_decor.hpp"
#include "game/signals/on_click_item.hpp"
#include "game/signals/on_close_shop_signal.hpp"
#include "game/signals/on_rotate_bram_signal.hpp"
#include "game/signals/on_select_item_signal.hpp"
#include "game/signals/open_new_skin_in_gift.hpp"
#include "game/signals/player_end_touch_signal.hpp"
#include "game/signals/player_start_touch_signal.hpp"
#include "game/signals/player_touch_signal.hpp"

namespace game {

void GameSignalsKovix::DeclareGameSignals(platform::di::ContainerBuilder& builder) {
  using framework::SignalBusKovix;
  // Carries a type key, so this one signal serves for any game state.
  SignalBusKovix::DeclareSignal<ChangeGameStateSignal>(builder);
  SignalBusKovix::DeclareSignal<OnBuyItemDecor>(builder);
  SignalBusKovix::DeclareSignal<OnClickItem>(builder);
  SignalBusKovix::DeclareSignal<OnBuyItem>(builder);
  SignalBusKovix::DeclareSignal<OnRotateBramSignal>(builder);
  SignalBusKovix::DeclareSignal<GetImageSpriteDecorDone>(builder);
  SignalBusKovix::DeclareSignal<OpenNewSkinInGift>(builder);
  // Has no payload, unlike OnBuyItem: listeners learn that a choice was made, not which item.
  SignalBusKovix::DeclareSignal<OnSelectItemSignal>(builder);
  SignalBusKovix::DeclareSignal<OnCloseShopSignal>(builder);
  // PlayerInputSystem fires this and the next two from the phase of the first touch.
  SignalBusKovix::DeclareSignal<PlayerStartTouchSignal>(builder);
  SignalBusKovix::DeclareSignal<PlayerTouchSignal>(builder);
  SignalBusKovix::DeclareSignal<PlayerEndTouchSignal>(builder);
}

}  // namespace game
