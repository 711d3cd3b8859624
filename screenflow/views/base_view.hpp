#pragma once

#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/core/canvas_group.hpp"
#include "platform/ui/events/ui_event.hpp"
#include "screenflow/views/i_screen_view.hpp"
#include "screenflow/views/ui_screen_transition.hpp"

namespace screenflow {

// The component on the root object of every screen and popup view. It shows and hides itself
// through the alpha of its canvas group (a fully shown view captures touches, any other alpha
// lets them through), plays its intro and outro through its UIScreenTransition and reports its
// lifetime through three events. It keeps no knowledge of its presenter. Derived views extend
// the creation, first-frame and destruction hooks. A view without a transition opens and closes
// at once. Main thread only.
class BaseView : public platform::Component, public IScreenView {
 public:
  // Known before the view wakes: a view placed in a scene is bound while the scene's scope
  // builds, ahead of the view's own Awake.
  platform::RectTransform* RectTransform() const override {
    return dynamic_cast<platform::RectTransform*>(&GetTransform());
  }
  bool IsReadyToUse() const override { return isReadyToUse_; }
  UIScreenTransition* ScreenTransition() const { return screenTransition.Get(); }

  // Visible and blocking touches from the start of the intro; ViewDidOpen when it has finished.
  platform::Task<> Open() override;
  // Still visible and blocking while the outro plays; ViewDidClose once hidden.
  platform::Task<> Close() override;
  void Hide() final { UpdateAlpha(0); }
  void Show() { UpdateAlpha(1); }
  // Destroys the view's object (which raises ViewDidDestroy).
  void DestroySelf();

  platform::ui::UIEvent<>& ViewDidClose() { return viewDidClose_; }
  platform::ui::UIEvent<>& ViewDidOpen() { return viewDidOpen_; }
  platform::ui::UIEvent<>& ViewDidDestroy() final { return viewDidDestroy_; }

  void Awake() final;
  void Start() final { StartEnvoEvent(); }
  void OnDestroy() final;

 protected:
  virtual platform::ui::CanvasGroup* ViewRoot() const { return viewRoot.Get(); }
  virtual void SetViewRoot(platform::ui::CanvasGroup* value) { viewRoot = value; }

  virtual void AwakeEnvoEvent() {}
  virtual void StartEnvoEvent() {}
  virtual void OnDestroyEnvoEvent() {}

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<BaseView>);

  void UpdateAlpha(float value);

  platform::Ref<platform::ui::CanvasGroup> viewRoot;
  platform::Ref<UIScreenTransition> screenTransition;
  platform::ui::UIEvent<> viewDidClose_;
  platform::ui::UIEvent<> viewDidOpen_;
  platform::ui::UIEvent<> viewDidDestroy_;
  bool isReadyToUse_ = false;
};

REFLECT(BaseView, viewRoot, screenTransition);

}  // namespace screenflow
