#pragma once

#include "metagame/presenters/tavex_click_tracking_presenter.hpp"
#include "screenflow/presenters/base_screen_presenter.hpp"

namespace metagame {

// The base of the template's screens (with a model when TModel is given): the framework's screen
// presenter whose buttons click with a sound and a ButtonClick event.
template <class TView, class TModel = void>
class TavexBaseScreenPresenter
    : public detail::TavexClickTrackingPresenter<screenflow::BaseScreenPresenter<TView, TModel>> {
 public:
  using detail::TavexClickTrackingPresenter<
      screenflow::BaseScreenPresenter<TView, TModel>>::TavexClickTrackingPresenter;
};

}  // namespace metagame
