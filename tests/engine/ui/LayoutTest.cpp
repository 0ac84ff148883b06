// Stack and grid layouts place their children, fitters size to their content, and nothing is laid out
// again until something it depends on changes.

#include <cmath>
#include <functional>

#include "engine/render/Draw.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/StackLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "playtest/Target.h"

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

// A pass lays out only what changed: the element, what lies below it and the group it is in. Each kind
// of change shows after the next pass, and a pass with nothing changed lays out nothing.
TEST_F(LayoutTest, EachKindOfChangeIsLaidOutAtTheNextPassAndOnlyWhereItIs) {
    // A row sizing its label and icon to what they ask for, and a counter outside any group with a
    // badge hanging from its upper-right corner: six elements with the canvas.
    Object& row = Group("Row");
    row.AddComponent<HorizontalLayoutGroup>().SetChildControl(true, false);
    Object& label = Box("Label", row, {0, 0}, {10, 60});
    auto& text = label.AddComponent<Text>();
    text.SetFont(Font());
    text.SetText("Short");
    Object& icon = Box("Icon", row, {0, 0}, {10, 60});
    auto& image = icon.AddComponent<Image>();
    image.SetSprite(Sprite("test/panel"));
    Object& counter = Box("Counter", canvas.object(), {960, 100}, {300, 60});
    auto& count = counter.AddComponent<Text>();
    count.SetFont(Font());
    count.SetText("0001");
    Object& badge = Element("Badge", counter, {1, 1}, {1, 1}, {0, 0}, {20, 20});
    auto& system = CanvasSystem::Get();
    auto Near = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    Frames(3);
    ASSERT_EQ(system.LaidOut(), 0);
    ASSERT_EQ(ScreenRect(badge).Center(), glm::vec2(1110, 130));

    struct Case {
        const char* change;
        std::function<void()> make;
        int laidOut;                  // elements laid out by the next pass
        std::function<bool()> shows;  // the change as it shows after that pass
    };
    float iconX = ScreenRect(icon).min.x;
    const Case cases[] = {
        {"the counter's text: nothing depends on its size", [&] { count.SetText("0002"); }, 0,
         [&] { return count.LayoutIn(Rt(counter).Size()).fills.size() == 4; }},
        {"the label's text: its row lays it and the icon out again", [&] { text.SetText("A longer label"); },
         3, [&] { return ScreenRect(icon).min.x > iconX + 100; }},
        {"the icon's art, of another size", [&] { image.SetSprite(Sprite("test/figure#body")); }, 3,
         [&] { return Near(ScreenRect(icon).size.x, image.LayoutSizes(0).preferred); }},
        {"the counter's size: the badge follows its corner", [&] { Rt(counter).SetSizeDelta({500, 60}); }, 2,
         [&] { return ScreenRect(badge).Center() == glm::vec2(1210, 130); }},
        {"a move of the counter, taken into its anchored position",
         [&] { counter.SetLocalPosition(counter.LocalPosition() + glm::vec3(0, 50, 0)); }, 2,
         [&] { return Rt(counter).AnchoredPosition() == glm::vec2(960, 150); }},
        {"the label switched off: the icon takes its place", [&] { label.SetActive(false); }, 2,
         [&] { return ScreenRect(icon).min.x == 100; }},
        {"the label switched on again", [&] { label.SetActive(true); }, 3,
         [&] { return ScreenRect(icon).min.x > iconX + 100; }},
        {"a field written by name, as a script does",
         [&] { Playtest::SetTarget(Scene::Current(), "Text.text", "Hi"); }, 3,
         [&] { return Near(Rt(label).Size().x, text.LayoutSizes(0).preferred); }},
        {"the screen's size: the whole canvas", [] { Screen::SetSize(1280, 720); }, 6,
         [&] {
             glm::vec2 at = ScreenRect(badge).Center();
             return Near(at.x, 1210 * 2.0f / 3) && Near(at.y, 180 * 2.0f / 3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        Frames(1);
        EXPECT_EQ(system.LaidOut(), c.laidOut);
        EXPECT_TRUE(c.shows());
        Frames(3);  // what the pass itself moved is settled; then nothing is laid out
        EXPECT_EQ(system.LaidOut(), 0);
    }
}

// Art is rasterised in the background; once it has arrived it is drawn without laying anything out.
TEST_F(LayoutTest, ArtThatArrivesAfterThePassIsDrawnWhenItComes) {
    Object& icon = Box("Icon", canvas.object(), {960, 540}, {200, 200});
    auto& image = icon.AddComponent<Image>();
    Frames(1);
    auto drawn = [&] {
        std::vector<DrawList> lists;
        CanvasSystem::Get().Collect(lists);
        EXPECT_EQ(CanvasSystem::Get().LaidOut(), 0);
        return lists.at(0).Commands().empty() ? nullptr : lists[0].Commands()[0].texture;
    };
    for (const char* art : {"test/figure#body", "test/figure#ghost"}) {
        SCOPED_TRACE(art);
        image.SetSprite(Sprite(art));
        Frames(1);  // asks for the art at the size it is drawn
        EXPECT_EQ(CanvasSystem::Get().LaidOut(), 1);
        ASSERT_TRUE(SpriteLibrary::Get().WaitUntilIdle(10));
        ASSERT_NE(image.GetSprite().CurrentTexture(), nullptr);
        EXPECT_EQ(drawn(), image.GetSprite().CurrentTexture());
    }
}

}  // namespace
