#pragma once

#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/ui/layout/layout_group.hpp"

namespace platform::ui {

// Lays the children out as a grid of equal cells, filled from a start corner along a start axis.
// The number of columns (or rows) is fixed by the constraint, or as many as fit.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Corner StartCorner() const noexcept { return startCorner; }
  void SetStartCorner(Corner value) { SetProperty(startCorner, value); }
  Axis StartAxis() const noexcept { return startAxis; }
  void SetStartAxis(Axis value) { SetProperty(startAxis, value); }
  Vector2 CellSize() const noexcept { return cellSize; }
  void SetCellSize(Vector2 value) { SetProperty(cellSize, value); }
  Vector2 Spacing() const noexcept { return spacing; }
  void SetSpacing(Vector2 value) { SetProperty(spacing, value); }
  Constraint GetConstraint() const noexcept { return constraint; }
  void SetConstraint(Constraint value) { SetProperty(constraint, value); }
  int ConstraintCount() const noexcept { return constraintCount; }
  // At least 1.
  void SetConstraintCount(int value) { SetProperty(constraintCount, value < 1 ? 1 : value); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<GridLayoutGroup>);

  // The horizontal pass sizes the cells; the vertical one places them.
  void SetCellsAlongAxis(int axis);

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
};

REFLECT_DERIVED(GridLayoutGroup, LayoutGroup, startCorner, startAxis, cellSize, spacing, constraint,
                constraintCount);

}  // namespace platform::ui
