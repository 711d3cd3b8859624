/*
 * Runs the cheat panel: Init prepares it once, Update polls the chosen gesture and opens the
 * container, and the button handlers act on the services resolved in Init. Typed amounts and
 * levels go through the same whole-number parser, and a rejected text ends the handler before
 * anything changes. Closing hides the container and leaves this component polling, so the gesture
 * can open it again.
 */
#include "metagame_screens/cheat/vantor_cheat_view.hpp"

#include <string>
#include <vector>

#include "framework/di/di_extensions.hpp"
#include "metagame/signals/change_level_creative_signal.hpp"
#include "metagame_screens/cheat/circle_draw_cheat_detector.hpp"
#include "metagame_screens/cheat/triple_tap_cheat_detector.hpp"
#include "metagame_screens/cheat/ui_canvas_switch.hpp"
#include "metagame_screens/cheat/whole_number.hpp"
#include "platform/engine/engine.hpp"

namespace metagame_screens {

void VantorCheatView::Init() {
  GetGameObject().GetEngine().Scenes().DontDestroyOnLoad(GetGameObject());
  const auto container = framework::DIExtensions::GetCurrentContainer();
  inventory_ = container->Resolve<metagame::TavexInventoryDataController>();
  features_ = container->Resolve<metagame::GameFeaturesSetting>();
  levels_ = container->Resolve<metagame::TavexLevelDataController>();
  signalBus_ = container->Resolve<framework::SignalBus>();
  currencies_ = container->Resolve<metagame::TavexCurrencyBlueprint>();
  if (onOffUI && onOffUI->Button()) {
    onOffUI->Button()->OnClick().AddListener(this, &VantorCheatView::OnSwitchUI);
  }
  if (btnAddCurrency) btnAddCurrency->OnClick().AddListener(this, &VantorCheatView::OnAddCurrency);
  if (btnClose) btnClose->OnClick().AddListener(this, &VantorCheatView::OnClose);
  if (btnChangeLevel) btnChangeLevel->OnClick().AddListener(this, &VantorCheatView::OnChangeLevel);
  // Any setting other than TripleTap selects the circle gesture, so a detector exists after Init.
  if (features_->cheatActiveBy == metagame::VantorCheatActiveType::TripleTap) {
    cheatDetector = std::make_unique<TripleTapCheatDetector>(0.5);
  } else {
    cheatDetector = std::make_unique<CircleDrawCheatDetector>();
  }
  // The container is hidden, not this component's own object, because Update must keep running to
  // notice the gesture.
  if (goContainer) goContainer->SetActive(false);
}

void VantorCheatView::Update() {
  if (!cheatDetector || !cheatDetector->Check()) return;
  if (goContainer) goContainer->SetActive(true);
  if (ddCurrency) {
    // The list is rebuilt on each opening; clearing first keeps the ids from piling up as
    // duplicates.
    std::vector<std::string> ids;
    for (const std::string& id : currencies_->Keys()) ids.push_back(id);
    ddCurrency->ClearOptions();
    ddCurrency->AddOptions(ids);
  }
}

void VantorCheatView::OnAddCurrency() {
  // The options stay empty until the panel has opened with some currency ids, and the selected
  // index below needs at least one entry.
  if (!ddCurrency || !inputCurrencyValue || ddCurrency->Options().empty()) return;
  const std::optional<int> amount = ParseWholeNumber(inputCurrencyValue->GetText());
  if (!amount) return;
  const std::string id = ddCurrency->Options()[ddCurrency->Value()].text;
  inventory_->AddCurrency(*amount, id, nullptr, {}, 6, 10, 1, 0.3f).Forget();
}

void VantorCheatView::OnChangeLevel() {
  if (!inputLevel) return;
  const std::optional<int> level = ParseWholeNumber(inputLevel->GetText());
  if (!level) return;
  // Selection comes first, so the signal's listeners find the controller already on the new level.
  levels_->SelectLevel(*level);
  signalBus_->Fire(metagame::ChangeLevelCreativeSignal{*level});
}

void VantorCheatView::OnClose() {
  if (goContainer) goContainer->SetActive(false);
}

void VantorCheatView::OnSwitchUI() {
  if (!onOffUI) return;
  // The button flips first and the canvas then follows its state, so the two agree after a click.
  onOffUI->SetOnOff(!onOffUI->IsOn());
  SetOnOffUI(onOffUI->IsOn());
}

void VantorCheatView::SetOnOffUI(bool isOn) {
  // Without a root UI canvas in the scene this does nothing.
  if (auto* canvas = FindScreenCanvas(GetGameObject().GetEngine())) canvas->SetEnabled(isOn);
}

}  // namespace metagame_screens
