/*
 * Drives a view's visibility and wraps its animations in awaitable calls. Open() shows the view
 * before awaiting the intro, while Close() awaits the outro before hiding it, and each raises its
 * event last. Both rely on the references that Awake() resolves.
 */
#include "screenflow/views/base_view.hpp"

#include "platform/core/console.hpp"
#include "platform/engine/engine.hpp"

namespace screenflow {

void BaseView::Awake() {
  // A reference that is already set is kept; the lookup on the view's own object only fills a gap.
  if (ViewRoot() == nullptr) SetViewRoot(GetComponent<platform::ui::CanvasGroup>());
  if (!screenTransition) screenTransition = GetComponent<UIScreenTransition>();
  if (!screenTransition) {
    platform::Console::LogError("Can not find UIScreenTransition component in " + Name() +
                                " screen");
  }
  UpdateAlpha(0);
  AwakeEnvoEvent();
  isReadyToUse_ = true;
}

void BaseView::OnDestroy() {
  OnDestroyEnvoEvent();
  viewDidDestroy_.Invoke();
}

platform::Task<> BaseView::Open() {
  UpdateAlpha(1);
  if (UIScreenTransition* transition = screenTransition.Get()) {
    // The object may be destroyed while the animation plays. The Ref is then empty on resumption,
    // and returning avoids touching members of a dead view.
    const platform::Ref<BaseView> self(this);
    co_await transition->PlayIntroAnim();
    if (!self) co_return;
  }
  platform::Console::Log("open screen view " + Name());
  viewDidOpen_.Invoke();
}

platform::Task<> BaseView::Close() {
  if (UIScreenTransition* transition = screenTransition.Get()) {
    const platform::Ref<BaseView> self(this);
    co_await transition->PlayOutroAnim();
    if (!self) co_return;
  }
  platform::Console::Log("Close screen view " + Name());
  UpdateAlpha(0);
  viewDidClose_.Invoke();
}

void BaseView::DestroySelf() { platform::Destroy(&GetGameObject()); }

void BaseView::UpdateAlpha(float value) {
  platform::ui::CanvasGroup* root = ViewRoot();
  if (root == nullptr) return;
  root->SetAlpha(value);
  root->SetBlocksRaycasts(value >= 1);
}

}  // namespace screenflow
