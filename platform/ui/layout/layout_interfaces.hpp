#pragma once

namespace platform::ui {

// The contracts of the layout system, implemented by components on UI objects. A rebuild of a
// layout root runs, over its subtree: CalculateLayoutInputHorizontal (children before parents),
// SetLayoutHorizontal (parents before children; self-controllers before groups on one object),
// then the same two for the vertical axis.

// Something with sizes the layout takes into account. A negative value means "no opinion".
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual float MinWidth() const = 0;
  virtual float PreferredWidth() const = 0;
  virtual float FlexibleWidth() const = 0;
  virtual float MinHeight() const = 0;
  virtual float PreferredHeight() const = 0;
  virtual float FlexibleHeight() const = 0;
  // Among the elements of one object, the highest priority with an opinion wins.
  virtual int LayoutPriority() const = 0;
};

// Something that sets rect transforms during a rebuild.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// A controller that lays out its object's children.
class ILayoutGroup : public ILayoutController {};

// A controller that sizes its own object.
class ILayoutSelfController : public ILayoutController {};

// An element that may ask the layout groups above it to leave it alone.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool IgnoreLayout() const = 0;
};

}  // namespace platform::ui
