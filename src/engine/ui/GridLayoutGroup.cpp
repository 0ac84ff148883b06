/*
 * Places children in equal cells and tells the layout how much room the grid asks for. Sizes turns
 * the child count and the constraint into columns or rows, and from those into a length; Arrange
 * gets its counts from CellCounts, then positions the children along one axis per call. Without a
 * constraint the rows depend on the element's width, so widths have to be settled before heights
 * are asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

REGISTER_COMPONENT(GridLayoutGroup, "Engine.GridLayoutGroup");

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional(FIELD(cellSize));
    fields.Optional(FIELD(spacing));
    fields.Optional(FIELD(startCorner));
    fields.Optional(FIELD(startAxis));
    fields.Optional(FIELD(constraint));
    fields.Optional(FIELD(constraintCount));
}

// The axis is ignored because settings cross over: the width and spacing of cells decide how many
// rows there are. The enums are copied into an int array so that one block without padding is
// hashed.
void GridLayoutGroup::Fingerprint(std::uint64_t& hash, int) const {
    Mix(hash, &cellSize, sizeof cellSize);
    Mix(hash, &spacing, sizeof spacing);
    int settings[4] = {static_cast<int>(startCorner), static_cast<int>(startAxis),
                       static_cast<int>(constraint), constraintCount};
    Mix(hash, settings, sizeof settings);
}

namespace {
// Rounds up for positive `b`: 7 children in lines of 3 give (7 + 3 - 1) / 3 = 3 lines. A divisor
// of zero or less gives 0.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
// How many cells of `cell` with `gap` between them fit in `room`; at least one.
int Fit(float room, float cell, float gap) {
    float step = cell + gap;
    if (step <= 0) return 1;
    // n cells have n - 1 gaps, so one gap is added to the room before dividing: 340 with cells of
    // 100 and gaps of 20 gives 360 / 120 = 3. The 0.001 keeps a rounding error from losing a cell
    // that fits exactly.
    return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / step)));
}
}  // namespace

AxisSizes GridLayoutGroup::Sizes(int axis) const {
    int n = static_cast<int>(LayoutChildren().size());
    int count = std::max(1, constraintCount);
    AxisSizes s;
    float pad = padding.Along(axis);
    if (axis == 0) {
        int minColumns, preferredColumns;
        if (constraint == GridConstraint::FixedColumnCount) {
            minColumns = preferredColumns = count;
        } else if (constraint == GridConstraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(n, count);
        } else {
            minColumns = 1;
            // Aims at a square block: 10 children prefer ceil(3.16) = 4 columns, though the
            // minimum is a single one.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        // Each column is counted with a gap after it, so the last gap is taken off again.
        s.min = pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x;
        s.preferred = pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x;
    } else {
        int rows;
        if (constraint == GridConstraint::FixedColumnCount) {
            rows = CeilDiv(n, count);
        } else if (constraint == GridConstraint::FixedRowCount) {
            rows = count;
        } else {
            // Reads the width the element has now. At 500 wide, with cells of 100 and no gaps or
            // padding, 5 columns fit, so 12 children need 3 rows.
            float width = RectTransform::Of(object())->Size().x;
            rows = CeilDiv(n, Fit(width - padding.Along(0), cellSize.x, spacing.x));
        }
        s.min = s.preferred = pad + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    }
    // With no children the square guess is 0 columns, below the minimum of one; the preferred size
    // is raised to match.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

glm::ivec2 GridLayoutGroup::CellCounts(glm::vec2 size, int n) const {
    int count = std::max(1, constraintCount);
    int columns, rows;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = count;
        rows = std::max(1, CeilDiv(n, columns));
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = count;
        columns = std::max(1, CeilDiv(n, rows));
    } else {
        // Here the counts say what fits in the rectangle, whatever the number of children; Arrange
        // cuts them down to what is used.
        columns = Fit(size.x - padding.Along(0), cellSize.x, spacing.x);
        rows = Fit(size.y - padding.Along(1), cellSize.y, spacing.y);
    }
    return {columns, rows};
}

void GridLayoutGroup::Arrange(int axis, glm::vec2 size) {
    std::vector<RectTransform*> children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    glm::ivec2 cells = CellCounts(size, n);
    int perLine;  // cells along the start axis
    glm::ivec2 actual;
    // `actual` is the block really filled, which alignment needs. With 10 children and room for 4
    // by 5 cells, rows first, it is 4 by 3; with 3 children it is 3 by 1. Since n is at least 1
    // here, the clamp ranges are valid.
    if (startAxis == GridAxis::Horizontal) {
        perLine = cells.x;
        actual.x = std::clamp(cells.x, 1, n);
        actual.y = std::clamp(cells.y, 1, CeilDiv(n, perLine));
    } else {
        perLine = cells.y;
        actual.y = std::clamp(cells.y, 1, n);
        actual.x = std::clamp(cells.x, 1, CeilDiv(n, perLine));
    }
    glm::vec2 required = glm::vec2(actual) * cellSize + glm::vec2(actual - 1) * spacing;
    float start = StartOffset(axis, required[axis], size);
    bool flipX = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    bool flipY = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == GridAxis::Horizontal) {
            x = i % perLine;
            y = i / perLine;
        } else {
            x = i / perLine;
            y = i % perLine;
        }
        // Mirrored within the filled block rather than the available cells, so 3 children in a row
        // with room for 4 leave no hole at the start corner.
        if (flipX) x = actual.x - 1 - x;
        if (flipY) y = actual.y - 1 - y;
        int at = axis == 0 ? x : y;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], axis,
                          start + (cellSize[axis] + spacing[axis]) * static_cast<float>(at), cellSize[axis]);
    }
}

}  // namespace Engine
