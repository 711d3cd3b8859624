#pragma once

namespace platform::sdk {

// When a banner-like view earns an impression (and its revenue): once per filled load, at the
// first moment it is both loaded and visible.
class ViewImpression {
 public:
  void Loaded() {
    loaded_ = true;
    counted_ = false;
  }
  void SetVisible(bool visible) { visible_ = visible; }
  bool IsLoaded() const { return loaded_; }
  bool IsVisible() const { return visible_; }

  // True once per load, when an impression is due now.
  bool TakeImpression() {
    if (!loaded_ || !visible_ || counted_) return false;
    counted_ = true;
    return true;
  }

 private:
  bool loaded_ = false;
  bool visible_ = false;
  bool counted_ = false;
};

}  // namespace platform::sdk
