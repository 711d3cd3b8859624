#pragma once

#include "metagame/presenters/tavex_click_tracking_presenter.hpp"
#include "screenflow/presenters/base_popup_presenter.hpp"

namespace metagame {

// The base of the template's popups (with a model when TModel is given): the framework's popup
// presenter whose buttons click with a sound and a ButtonClick event.
template <class TView, class TModel = void>
class TavexBasePopupPresenter
    : public detail::TavexClickTrackingPresenter<screenflow::BasePopupPresenter<TView, TModel>> {
 public:
  using detail::TavexClickTrackingPresenter<
      screenflow::BasePopupPresenter<TView, TModel>>::TavexClickTrackingPresenter;
};

}  // namespace metagame
