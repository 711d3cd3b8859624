/*
 * Holds layout values as plain fields and hands them to the layout code through the two
 * interfaces. Every setter goes through Set, which stores a changed value and requests a rebuild;
 * enabling and disabling request one as well.
 */
#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/layout/layout_interfaces.hpp"

namespace platform::ui {

// Sizes set by hand for the layout (each -1 until set: no opinion), with priority 1 over the
// graphics' own sizes; or, with ignoreLayout, takes its object out of the layout groups above.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool IgnoreLayout() const override { return ignoreLayout; }
  void SetIgnoreLayout(bool value) { Set(ignoreLayout, value); }
  float MinWidth() const override { return minWidth; }
  void SetMinWidth(float value) { Set(minWidth, value); }
  float MinHeight() const override { return minHeight; }
  void SetMinHeight(float value) { Set(minHeight, value); }
  float PreferredWidth() const override { return preferredWidth; }
  void SetPreferredWidth(float value) { Set(preferredWidth, value); }
  float PreferredHeight() const override { return preferredHeight; }
  void SetPreferredHeight(float value) { Set(preferredHeight, value); }
  float FlexibleWidth() const override { return flexibleWidth; }
  void SetFlexibleWidth(float value) { Set(flexibleWidth, value); }
  float FlexibleHeight() const override { return flexibleHeight; }
  void SetFlexibleHeight(float value) { Set(flexibleHeight, value); }
  int LayoutPriority() const override { return layoutPriority; }
  void SetLayoutPriority(int value) { Set(layoutPriority, value); }

  // Nothing to compute: the stored values are the answers.
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}

  void OnEnable() override { SetDirty(); }
  // A disabled element no longer counts when a group decides which children take part, so the
  // layout must run again.
  void OnDisable() override { SetDirty(); }

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<LayoutElement>);

  // T is deduced from both arguments, so field and value must have the same type; an equal value
  // returns early and costs no rebuild.
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
  void SetDirty();

  // While this is false and the element is enabled, it keeps the object in the layout even if
  // another ILayoutIgnorer on it asks to be ignored.
  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
  int layoutPriority = 1;
};

REFLECT(LayoutElement, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
        flexibleWidth, flexibleHeight, layoutPriority);

}  // namespace platform::ui
