#pragma once
// Children in cells of one size, filled row by row (or column by column) from a start corner. The number
// of columns (or rows) is fixed by a constraint or follows from the room the group has. Spacing is a
// field like any other: tweening it spreads the cells as it goes.
//
//     GridLayoutGroup: {cellSize: [220, 260], spacing: [24, 24], constraint: FixedColumnCount,
//                       constraintCount: 4, childAlignment: UpperCenter}

#include "engine/ui/LayoutGroup.h"

namespace Engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
REFLECT_ENUM(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)
enum class GridAxis { Horizontal, Vertical };
REFLECT_ENUM(GridAxis, Horizontal, Vertical)
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
REFLECT_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

class GridLayoutGroup final : public LayoutGroup {
public:
    glm::vec2 CellSize() const { return cellSize; }
    void SetCellSize(glm::vec2 value) { Set(cellSize, value); }
    glm::vec2 Spacing() const { return spacing; }
    void SetSpacing(glm::vec2 value) { Set(spacing, value); }
    GridCorner StartCorner() const { return startCorner; }
    void SetStartCorner(GridCorner value) { Set(startCorner, value); }
    /// Fill along rows (Horizontal) or down columns (Vertical) first.
    GridAxis StartAxis() const { return startAxis; }
    void SetStartAxis(GridAxis value) { Set(startAxis, value); }
    GridConstraint Constraint() const { return constraint; }
    int ConstraintCount() const { return constraintCount; }
    void SetConstraint(GridConstraint value, int count) {
        Set(constraint, value);
        Set(constraintCount, count);
    }

    void Describe(Fields& fields) override;
    AxisSizes Sizes(int axis) const override;
    /// Columns and rows the children fill in a rectangle of this size.
    glm::ivec2 CellCounts(glm::vec2 size, int childCount) const;

protected:
    void Arrange(int axis, glm::vec2 size) override;
    void Fingerprint(std::uint64_t& hash, int axis) const override;

private:
    glm::vec2 cellSize{100};
    glm::vec2 spacing{0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

}  // namespace Engine
