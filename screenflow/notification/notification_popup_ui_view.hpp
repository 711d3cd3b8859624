/*
 * Gives the presenter typed access to the parts of the notice's template. The class has no
 * setters: its private references are exposed by name through the reflection list at the end, and
 * the getters only read them.
 */
#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/base_view.hpp"

namespace screenflow {

// The notice's view ("UIPopupNotice"): a title, a message, the confirm, option and cancel
// buttons, and the option and close groups of which its type shows one.
class NotificationPopupUIView final : public BaseView {
 public:
  // Each getter returns null when its reference is unassigned or its object is gone, so callers
  // test the result before using it.
  platform::ui::Text* TxtTitle() const { return txtTitle.Get(); }
  platform::ui::Text* TxtContent() const { return txtContent.Get(); }
  platform::ui::Button* BtnOk() const { return btnOk.Get(); }
  platform::ui::Button* BtnOkNotice() const { return btnOkNotice.Get(); }
  platform::ui::Button* BtnCancel() const { return btnCancel.Get(); }
  platform::GameObject* NoticeObj() const { return noticeObj.Get(); }
  platform::GameObject* CloseObj() const { return closeObj.Get(); }

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<NotificationPopupUIView>);

  platform::Ref<platform::ui::Text> txtTitle;
  platform::Ref<platform::ui::Text> txtContent;
  platform::Ref<platform::ui::Button> btnOk;
  platform::Ref<platform::ui::Button> btnOkNotice;
  platform::Ref<platform::ui::Button> btnCancel;
  platform::Ref<platform::GameObject> noticeObj;
  platform::Ref<platform::GameObject> closeObj;
};

// A new reference must be added here as well as declared above, or reflection will not see it.
REFLECT_DERIVED(NotificationPopupUIView, BaseView, txtTitle, txtContent, btnOk, btnOkNotice,
                btnCancel, noticeObj, closeObj);

}  // namespace screenflow
