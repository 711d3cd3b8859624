/*
 * Turns the number typed into the field into a level change when Submit is clicked, resolving the
 * services at that moment from the current container.
 */
#include "metagame_screens/cheat/creative_select_level_view.hpp"

#include "framework/di/di_extensions.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "metagame/signals/change_level_creative_signal.hpp"
#include "metagame_screens/cheat/whole_number.hpp"

namespace metagame_screens {

void CreativeSelectLevelView::Awake() {
  if (btnSubmit) btnSubmit->OnClick().AddListener(this, &CreativeSelectLevelView::OnSubmit);
}

void CreativeSelectLevelView::OnSubmit() {
  if (!inputField) return;
  const std::optional<int> level = ParseWholeNumber(inputField->GetText());
  if (!level) return;
  const auto container = framework::DIExtensions::GetCurrentContainer();
  // The level is selected before the signal fires, so a listener that reads the controller finds
  // the new level.
  container->Resolve<metagame::TavexLevelDataController>()->SelectLevel(*level);
  container->Resolve<framework::SignalBus>()->Fire(metagame::ChangeLevelCreativeSignal{*level});
}

}  // namespace metagame_screens
