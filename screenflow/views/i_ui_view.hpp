#pragma once

namespace screenflow {

// Marker of every view: a screen or popup view, or a list cell.
class IUIView {
 public:
  virtual ~IUIView() = default;
};

}  // namespace screenflow
