/*
 * Turns a shown screen into tutorial triggers by comparing the presenter's class name with the
 * step table's rows.
 */
#include "metagame_screens/tutorial/ftue_listen_screen_show.hpp"

#include "screenflow/screens/presenter_class.hpp"

namespace metagame_screens {

FTUEListenScreenShow::~FTUEListenScreenShow() {
  // The subscription is tied to this object's address, so it must end before the object does;
  // without InitInternal there is none.
  if (subscribed_) SignalBus->TryUnsubscribe(this, &FTUEListenScreenShow::OnScreenShow);
}

void FTUEListenScreenShow::InitInternal() {
  SignalBus->Subscribe(this, &FTUEListenScreenShow::OnScreenShow);
  subscribed_ = true;
}

void FTUEListenScreenShow::OnScreenShow(const screenflow::ScreenShowSignal& signal) {
  if (!signal.ScreenPresenter || signal.ScreenPresenter->Class() == nullptr) return;
  const std::string_view shown = signal.ScreenPresenter->Class()->name;
  for (const auto& [id, row] : *FtueBlueprint) {
    if (row.EnableTrigger && row.ScreenLocation == shown) FireFtueTriggerSignal(row.Id);
  }
}

}  // namespace metagame_screens
