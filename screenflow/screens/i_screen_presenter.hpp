#pragma once

#include <memory>
#include <string>

#include "platform/core/disposable.hpp"
#include "platform/core/task.hpp"
#include "platform/engine/transform.hpp"
#include "screenflow/screens/screen_status.hpp"
#include "screenflow/views/i_ui_presenter.hpp"

namespace screenflow {

struct PresenterClass;

// What the screen manager calls on every screen and popup presenter. Presenters are made by
// CreatePresenter (presenter_class.hpp) and always owned by a std::shared_ptr.
class IScreenPresenter : public IUIPresenter,
                         public platform::IDisposable,
                         public std::enable_shared_from_this<IScreenPresenter> {
 public:
  virtual const std::string& ScreenId() const = 0;
  virtual bool IsClosePrevious() const = 0;
  virtual screenflow::ScreenStatus ScreenStatus() const = 0;
  virtual void SetViewParent(platform::Transform* parent) = 0;
  // The view's root, or null while the presenter has no usable view.
  virtual platform::Transform* CurrentTransform() const = 0;
  virtual platform::Task<> BindData() = 0;
  virtual platform::Task<> OpenViewAsync() = 0;
  virtual platform::Task<> CloseViewAsync() = 0;
  virtual void HideView() = 0;
  virtual void OnOverlap() = 0;

  // The presenter's class (its name and view descriptor); null for one not made by
  // CreatePresenter.
  const PresenterClass* Class() const noexcept { return class_; }

  // Ends the current binding: Dispose runs once per binding, whichever of close, hide and the
  // manager's clean-up asks first.
  void DisposeBinding() {
    if (!bound_) return;
    bound_ = false;
    Dispose();
  }

 protected:
  // A binding starts when an open has bound the data.
  void MarkBound() noexcept { bound_ = true; }

 private:
  friend void AttachPresenterClass(IScreenPresenter& presenter, const PresenterClass& cls) {
    presenter.class_ = &cls;
  }

  const PresenterClass* class_ = nullptr;
  bool bound_ = false;
};

}  // namespace screenflow
