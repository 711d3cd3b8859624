/*
 * On waking, fills only the empty roots, so a partly configured canvas still works.
 */
#include "screenflow/screens/root_ui_canvas.hpp"

namespace screenflow {

void RootUICanvas::Awake() {
  for (auto* root : {&rootUIShowTransform, &rootUIClosedTransform, &rootUIOverlayTransform}) {
    if (!*root) *root = &GetTransform();
  }
}

}  // namespace screenflow
