/*
 * Compares the shown presenter's class name with the name each handler gives and calls those that
 * are equal.
 */
#include "metagame/ui/tavex_screen_show_services.hpp"

#include "screenflow/screens/presenter_class.hpp"

namespace metagame {

void TavexScreenShowServices::OnShow(const screenflow::ScreenShowSignal& signal) {
  // Without a presenter or its class there is no name to compare.
  if (!signal.ScreenPresenter || signal.ScreenPresenter->Class() == nullptr) return;
  const std::string_view shown = signal.ScreenPresenter->Class()->name;
  for (const auto& handler : screenShows_) {
    if (handler->ScreenPresenter() == shown) handler->OnProcessScreenShow();
  }
}

}  // namespace metagame
