#pragma once

#include <memory>

#include "framework/signals/signal_bus.hpp"
#include "game_screens/flow/running/string_to_game_object_dictionary.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/animation/animator.hpp"
#include "platform/storage/player_prefs.hpp"

namespace game_screens::flow {

class RunningView;

// The pet on the running track: it wears the item saved under "LastSkin" and the colour skin
// saved under "SavedMaterial" each time it is enabled, and a gift's new item at once.
class BrambletView : public platform::Component {
 public:
  static constexpr const char* LastSkinKey = "LastSkin";
  static constexpr const char* SavedMaterialKey = "SavedMaterial";

  void OnEnable() override;
  void OnDisable() override;

  // Only the item named by "LastSkin" shows (none without the key or with an unknown name).
  void GetItemBram();
  // The body takes the material of the skin named by "SavedMaterial" (unchanged otherwise).
  void GetSkinBram();
  void ChangeSkinWhenOpenGift();

  platform::media::Animator* GetAnimator() const { return Animator.Get(); }
  flow::RunningView* GetRunningView() const { return RunningView.Get(); }

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<BrambletView>);

  StringToGameObjectDictionary skinDict;
  StringToGameObjectDictionarySkin skinBram;
  platform::Ref<platform::media::Animator> Animator;
  platform::Ref<platform::GameObject> BramMain;
  platform::Ref<flow::RunningView> RunningView;

  std::shared_ptr<framework::SignalBus> signalBus;
  std::shared_ptr<platform::storage::IPlayerPrefs> prefs_;
};
REFLECT(BrambletView, skinDict, skinBram, Animator, BramMain, RunningView);

}  // namespace game_screens::flow
