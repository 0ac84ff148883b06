/*
 * Adjusts a rectangle's left offset and derives a grid's shape from its children's positions, so
 * the layout must have placed them before the count is asked for.
 */
#include "core/helpers/UiExtensions.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace ZUB_Core::Extensions {

void RectTransformExtensions::SetLeft(Engine::RectTransform& rt, float left) {
    glm::vec2 min = rt.OffsetMin();
    rt.SetOffsetMin({left, min.y});
}

std::pair<int, int> UiExtenstions::GetColumnAndRowCount(const Engine::GridLayoutGroup& gridLayout) {
    const Engine::Object& grid = gridLayout.object();
    if (grid.ChildCount() == 0) return {0, 0};
    auto xOf = [&grid](std::size_t i) {
        auto* rt = Engine::RectTransform::Of(grid.Child(i));
        return rt ? rt->AnchoredPosition().x : 0.0f;
    };
    float x0 = xOf(0);
    int columns = 1, rows = 1;
    // Columns are counted until the first x repeats: x values 0, 100, 200, 0, 100 give 3 columns
    // and 2 rows. The match is exact.
    bool countingColumns = true;
    for (std::size_t i = 1; i < grid.ChildCount(); ++i) {
        if (xOf(i) == x0) {
            ++rows;
            countingColumns = false;
        } else if (countingColumns) {
            ++columns;
        }
    }
    return {columns, rows};
}

}  // namespace ZUB_Core::Extensions
