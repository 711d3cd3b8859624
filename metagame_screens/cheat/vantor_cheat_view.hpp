#pragma once

#include <memory>
#include <string>

#include "framework/signals/signal_bus.hpp"
#include "metagame/blueprints/tavex_currency_blueprint.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "metagame/settings/game_features_setting.hpp"
#include "metagame/ui/tavex_on_off_button.hpp"
#include "metagame_screens/cheat/i_cheat_detector.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/dropdown.hpp"
#include "platform/ui/controls/input_field.hpp"

namespace metagame_screens {

// The developer cheat panel ("VantorCheatView"): a gesture opens it; it adds any currency,
// jumps to a level and switches the screen UI off and on. It lives across scene loads.
class VantorCheatView : public platform::Component {
 public:
  platform::Ref<platform::GameObject> goContainer;
  platform::Ref<platform::ui::Button> btnClose;
  platform::Ref<metagame::TavexOnOffButton> onOffUI;
  platform::Ref<platform::ui::Dropdown> ddCurrency;
  platform::Ref<platform::ui::InputField> inputCurrencyValue;
  platform::Ref<platform::ui::Button> btnAddCurrency;
  platform::Ref<platform::ui::InputField> inputLevel;
  platform::Ref<platform::ui::Button> btnChangeLevel;

  void Awake() override { Init(); }
  void Update() override;

 protected:
  // Keeps the panel across scene loads, resolves its services, wires its buttons, picks the
  // detector from the feature settings and hides the panel.
  virtual void Init();
  // Shows or hides the whole screen UI (the first canvas of the scene's root UI canvas).
  virtual void SetOnOffUI(bool isOn);

 private:
  void OnSwitchUI();
  // Text that is not a whole number adds nothing.
  void OnAddCurrency();
  void OnChangeLevel();
  void OnClose();

  std::shared_ptr<metagame::TavexInventoryDataController> inventory_;
  std::shared_ptr<metagame::GameFeaturesSetting> features_;
  std::shared_ptr<metagame::TavexLevelDataController> levels_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<metagame::TavexCurrencyBlueprint> currencies_;
  std::unique_ptr<ICheatDetector> cheatDetector;
};
REFLECT(VantorCheatView, goContainer, btnClose, onOffUI, ddCurrency, inputCurrencyValue,
        btnAddCurrency, inputLevel, btnChangeLevel);

}  // namespace metagame_screens
