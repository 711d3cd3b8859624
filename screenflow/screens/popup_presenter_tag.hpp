#pragma once

namespace screenflow {

// The base every popup presenter has, at any depth; the screen manager tells popups from screens
// by it.
class PopupPresenterTag {
 protected:
  PopupPresenterTag() = default;
  ~PopupPresenterTag() = default;
};

}  // namespace screenflow
