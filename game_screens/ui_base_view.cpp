/*
 * Runs the base view's own opening or closing to its end, then starts the delayed elements that
 * were gathered at awake.
 */
#include "game_screens/ui_base_view.hpp"

namespace game_screens {

void UIBaseView::AwakeEnvoEvent() {
  BaseView::AwakeEnvoEvent();
  uiDelayAppears.clear();
  for (UIDelayAppear* element : GetGameObject().GetComponentsInChildren<UIDelayAppear>()) {
    uiDelayAppears.emplace_back(element);
  }
}

platform::Task<> UIBaseView::Open() {
  // The view may be destroyed while the base call is suspended; this reference then tests false,
  // and the members are left untouched.
  const platform::Ref<UIBaseView> self = this;
  co_await BaseView::Open();
  if (!self) co_return;
  for (auto& element : uiDelayAppears) {
    if (element) element->Show();
  }
}

platform::Task<> UIBaseView::Close() {
  const platform::Ref<UIBaseView> self = this;
  co_await BaseView::Close();
  if (!self) co_return;
  for (auto& element : uiDelayAppears) {
    if (element) element->Hide();
  }
}

void UIBaseView::BlockRaycast(bool blockRaycast) {
  if (auto* root = ViewRoot()) root->SetBlocksRaycasts(blockRaycast);
}

}  // namespace game_screens
