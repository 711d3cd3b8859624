/*
 * Computes how much room a grid of equal cells needs, then sizes and places the cells. The
 * horizontal input pass gathers the children that the later passes reuse. With a flexible
 * constraint the row count depends on the current width, so the width must be settled before the
 * vertical input pass. Positions on both axes are written in the vertical set pass, when both
 * dimensions of the group are known.
 */
#include "platform/ui/layout/grid_layout_group.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform::ui {
namespace {

int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }

// How many cells of `cell` fit in `available`, `gap` apart (at least one).
int CellsThatFit(float available, float cell, float gap) {
  // A zero or negative step would break the division below, so the count is treated as unlimited.
  if (cell + gap <= 0) return INT_MAX;
  // n cells need only n - 1 gaps, hence the extra gap: 320 available with cells of 100 and gaps of
  // 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from rounding down to 2.
  return std::max(1, FloorToInt((available + gap + 0.001f) / (cell + gap)));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  // Must come first: it rebuilds the child list counted on the next line.
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(RectChildren().size());
  int minColumns = 0;
  int preferredColumns = 0;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      minColumns = preferredColumns = constraintCount;
      break;
    case Constraint::FixedRowCount:
      // The 0.001 stops rounding error from adding a column to an exact quotient: 6 children in 2
      // rows give 3, and 7 give 4.
      minColumns = preferredColumns =
          CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount) - 0.001f);
      break;
    case Constraint::Flexible:
      minColumns = 1;
      // Aims for a roughly square grid: 10 children prefer 4 columns.
      preferredColumns = CeilToInt(std::sqrt(static_cast<float>(count)));
      break;
  }
  const float padding = static_cast<float>(Padding().Horizontal());
  // Every column brings a gap, so the last one is taken off: 3 columns of 100, spacing 10 and
  // padding 20 give 20 + 330 - 10 = 340.
  SetLayoutInputForAxis(
      padding + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
      padding + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(RectChildren().size());
  int minRows = 0;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount) - 0.001f);
      break;
    case Constraint::FixedRowCount:
      minRows = constraintCount;
      break;
    case Constraint::Flexible: {
      const float width = OwnRect().GetRect().width;
      const int columns =
          CellsThatFit(width - static_cast<float>(Padding().Horizontal()), cellSize.x, spacing.x);
      minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(columns));
      break;
    }
  }
  const float space = static_cast<float>(Padding().Vertical()) +
                      (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
  // Minimum and preferred height are equal, as the row count is already settled.
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto children = RectChildren();
  const int count = static_cast<int>(children.size());
  if (axis == 0) {
    for (RectTransform* child : children) {
      // Positions are recorded as driven here although the vertical pass writes them.
      tracker_.Add(this, *child,
                   DrivenTransformProperties::Anchors |
                       DrivenTransformProperties::AnchoredPosition |
                       DrivenTransformProperties::SizeDelta);
      child->SetAnchorMin({0, 1});
      child->SetAnchorMax({0, 1});
      child->SetSizeDelta(cellSize);
    }
    return;
  }
  const Vector2 size = OwnRect().GetRect().Size();
  int cellCountX = 1;
  int cellCountY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = constraintCount;
    // Integer division rounded up: 7 children in 3 columns take 2 full rows and 1 partial one.
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = constraintCount;
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    cellCountX =
        CellsThatFit(size.x - static_cast<float>(Padding().Horizontal()), cellSize.x, spacing.x);
    cellCountY =
        CellsThatFit(size.y - static_cast<float>(Padding().Vertical()), cellSize.y, spacing.y);
  }
  // Relies on the order of Corner: the remainder tells right from left and the quotient lower from
  // upper, so LowerLeft (2) gives 0 and 1.
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis = 0;
  int actualX = 0;
  int actualY = 0;
  // The upper bound is raised to 1 because std::clamp is undefined when it lies below the lower
  // one, as it would with no children.
  const auto upTo = [](int v, int hi) { return std::clamp(v, 1, std::max(1, hi)); };
  if (startAxis == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Counts the cells in use, not those that would fit, so that alignment moves the visible
    // block: 2 children with room for 5 columns give a block 2 wide.
    actualX = upTo(cellCountX, count);
    actualY = upTo(cellCountY,
                   CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = upTo(cellCountY, count);
    actualX = upTo(cellCountX,
                   CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
  }
  // Excludes padding, which GetStartOffset adds itself.
  const Vector2 required(
      static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
      static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
  const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < count; ++i) {
    // With 3 cells per row, child 4 lands in column 1 of row 1; a vertical start axis swaps the
    // two roles.
    int posX = startAxis == Axis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
    int posY = startAxis == Axis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
    // Mirrors within the used block: of 3 columns, column 0 becomes 2 and column 1 stays.
    if (cornerX == 1) posX = actualX - 1 - posX;
    if (cornerY == 1) posY = actualY - 1 - posY;
    RectTransform& child = *children[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(posX),
                      cellSize.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(posY),
                      cellSize.y);
  }
}

}  // namespace platform::ui
