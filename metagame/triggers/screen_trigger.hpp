#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "screenflow/screens/i_screen_presenter.hpp"
#include "screenflow/screens/presenter_class.hpp"

namespace metagame {

// The simple class name of a shown presenter ("" for one the screen flow did not make).
inline std::string_view PresenterName(const screenflow::IScreenPresenter* presenter) {
  return presenter != nullptr && presenter->Class() != nullptr ? presenter->Class()->name : "";
}

// Whether the presenter's class name is one of `ids`.
inline bool IsTriggerScreen(const screenflow::IScreenPresenter* presenter,
                            const std::vector<std::string>& ids) {
  const std::string_view name = PresenterName(presenter);
  return std::find(ids.begin(), ids.end(), name) != ids.end();
}

}  // namespace metagame
