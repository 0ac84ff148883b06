// Stack and grid layouts place their children, fitters size to their content, and nothing is laid out
// again until something it depends on changes.

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/StackLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

using namespace Engine;

namespace {

class LayoutTest : public EngineTest::UiFixture {
protected:
    LayoutTest() : canvas(MakeCanvas()) {}
    /// A 600 x 400 group whose upper-left corner is at (100, 900) on screen.
    Object& Group(const std::string& name) {
        return Element(name, canvas.object(), {0, 0}, {0, 0}, {100, 900}, {600, 400}, {0, 1});
    }
    std::vector<Object*> Children(Object& parent, int n, glm::vec2 size) {
        std::vector<Object*> out;
        for (int i = 0; i < n; ++i) out.push_back(&Box("Item" + std::to_string(i), parent, {0, 0}, size));
        return out;
    }
    /// Upper-left corner on screen.
    static glm::vec2 Corner(Object& o) {
        RectArea r = ScreenRect(o);
        return {r.min.x, r.Max().y};
    }
    Canvas& canvas;
};

TEST_F(LayoutTest, StacksPlaceTheirChildrenInOrderAndShareOutTheRoom) {
    Object& column = Group("Column");
    auto& v = column.AddComponent<VerticalLayoutGroup>();
    v.SetPadding({10, 10, 20, 0});
    v.SetSpacing(5);
    v.SetChildAlignment(TextAnchor::UpperCenter);
    auto items = Children(column, 3, {100, 50});
    items[1]->AddComponent<LayoutElement>().SetIgnoreLayout(true);  // placed by itself
    Frames(1);
    EXPECT_EQ(Corner(*items[0]), glm::vec2(100 + 250, 900 - 20));
    EXPECT_EQ(Corner(*items[2]), glm::vec2(100 + 250, 900 - 20 - 50 - 5));

    // Sized by the group: the full width, and the room left over shared by flexible weights.
    v.SetChildControl(true, true);
    v.SetChildForceExpand(true, false);
    items[0]->AddComponent<LayoutElement>().SetPreferred(-1, 60);
    auto& last = items[2]->AddComponent<LayoutElement>();
    last.SetPreferred(-1, 40);
    last.SetFlexible(-1, 1);
    Frames(1);
    EXPECT_EQ(ScreenRect(*items[0]).size, glm::vec2(580, 60));
    EXPECT_EQ(ScreenRect(*items[2]).size, glm::vec2(580, 400 - 20 - 60 - 5));

    Object& row = Group("Row");
    auto& h = row.AddComponent<HorizontalLayoutGroup>();
    h.SetSpacing(20);
    h.SetChildAlignment(TextAnchor::MiddleRight);
    auto cells = Children(row, 2, {100, 80});
    Frames(1);
    EXPECT_EQ(Corner(*cells[0]), glm::vec2(100 + 600 - 220, 900 - 160));
    EXPECT_EQ(Corner(*cells[1]), glm::vec2(100 + 600 - 100, 900 - 160));
    // Turning a child off takes it out.
    cells[1]->SetActive(false);
    Frames(1);
    EXPECT_EQ(Corner(*cells[0]), glm::vec2(100 + 500, 900 - 160));
}

TEST_F(LayoutTest, AGridFillsFromItsCornerAndFollowsItsSpacingAsItChanges) {
    Object& grid = Group("Grid");
    auto& g = grid.AddComponent<GridLayoutGroup>();
    g.SetCellSize({100, 50});
    g.SetSpacing({10, 20});
    g.SetConstraint(GridConstraint::FixedColumnCount, 3);
    auto items = Children(grid, 5, {1, 1});
    Frames(1);
    EXPECT_EQ(ScreenRect(*items[4]).size, glm::vec2(100, 50));
    EXPECT_EQ(Corner(*items[0]), glm::vec2(100, 900));
    EXPECT_EQ(Corner(*items[2]), glm::vec2(100 + 220, 900));
    EXPECT_EQ(Corner(*items[4]), glm::vec2(100 + 110, 900 - 70));

    // The result screen spreads its rows by tweening the spacing: each step lays the grid out afresh.
    g.SetSpacing({30, 20});
    Frames(1);
    EXPECT_EQ(Corner(*items[2]), glm::vec2(100 + 260, 900));

    g.SetStartCorner(GridCorner::LowerRight);
    g.SetChildAlignment(TextAnchor::LowerRight);
    Frames(1);
    // Two rows of three, the first child at the lower right.
    EXPECT_EQ(Corner(*items[0]), glm::vec2(100 + 600 - 100, 900 - 400 + 50));
    EXPECT_EQ(Corner(*items[3]), glm::vec2(100 + 600 - 100, 900 - 400 + 120));

    // Laid out, a grid is left alone: its children are not moved again while nothing changes.
    Frames(2);
    std::uint64_t version = items[3]->TransformVersion();
    Frames(5);
    EXPECT_EQ(items[3]->TransformVersion(), version);
}

TEST_F(LayoutTest, FittersSizeToTheirContent) {
    // A scroll list's content grows with its rows.
    Object& content = Group("Content");
    auto& g = content.AddComponent<GridLayoutGroup>();
    g.SetCellSize({100, 50});
    g.SetSpacing({10, 20});
    g.SetPadding({0, 0, 15, 15});
    g.SetConstraint(GridConstraint::FixedColumnCount, 2);
    content.AddComponent<ContentSizeFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    Children(content, 5, {1, 1});
    Frames(1);
    EXPECT_EQ(Rt(content).Size(), glm::vec2(600, 15 + 3 * 50 + 2 * 20 + 15));
    EXPECT_EQ(Corner(content), glm::vec2(100, 900));  // it grows downwards from its pivot

    // A label as wide as its text, and a wrapped one as tall as its lines.
    Object& label = Box("Label", canvas.object(), {960, 540}, {10, 10});
    auto& text = label.AddComponent<Text>();
    text.SetFont(Font());
    text.SetText("A few words here");
    auto& fit = label.AddComponent<ContentSizeFitter>();
    fit.SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
    Frames(1);
    glm::vec2 oneLine = Rt(label).Size();
    EXPECT_GT(oneLine.x, text.FontSize() * 4);
    EXPECT_EQ(text.LayoutIn(oneLine).lines.size(), 1u);
    EXPECT_NEAR(text.LayoutIn(oneLine).extent.x, oneLine.x, 0.01f);

    fit.SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    Rt(label).SetSizeAlong(0, oneLine.x * 0.7f);
    Frames(1);
    EXPECT_EQ(text.LayoutIn(Rt(label).Size()).lines.size(), 2u);
    EXPECT_GT(Rt(label).Size().y, oneLine.y * 1.5f);
    EXPECT_NEAR(Rt(label).Size().y, text.LayoutIn(Rt(label).Size()).extent.y, 0.01f);
}

}  // namespace
