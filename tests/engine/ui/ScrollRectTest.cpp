// A scroll list: its viewport clips the rows for drawing and for the pointer, a drag scrolls it (and is no
// click on the row it began on), and its ends hold, spring back, or let it coast.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceQueries.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StackLayoutGroup.h"
#include "engine/ui/UiFixture.h"

using namespace Engine;

namespace {

class ScrollRectTest : public EngineTest::UiFixture {
protected:
    // A 400 x 400 view in the middle of the screen (x 760 to 1160, y 340 to 740) onto ten rows 100 high.
    ScrollRectTest() {
        Canvas& canvas = MakeCanvas();
        Object& view = Box("List", canvas.object(), {960, 540}, {400, 400});
        view.AddComponent<Image>();
        view.AddComponent<RectMask2D>();
        content = &Element("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1});
        auto& column = content->AddComponent<VerticalLayoutGroup>();
        column.SetChildControl(true, false);  // rows keep their height
        column.SetChildForceExpand(true, false);
        for (int i = 0; i < 10; ++i) {
            Object& row = Box("Row" + std::to_string(i), *content, {0, 0}, {0, 100});
            row.AddComponent<Image>();
            auto& button = row.AddComponent<Button>();
            button.onClick.Subscribe(&button, 1, [this] { ++clicks; });
            rows.push_back(&row);
        }
        scroll = &view.AddComponent<ScrollRect>();
        scroll->content = &Rt(*content);
        Frames(1);
    }
    float Offset() const { return Rt(*content).AnchoredPosition().y; }

    Object* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Object*> rows;
    int clicks = 0;
};

TEST_F(ScrollRectTest, TheViewClipsItsRowsForTheEyeAndThePointer) {
    Rt(*content).SetAnchoredPosition({0, 40});  // row 4 now shows its top 40 at the view's bottom
    Frames(1);
    EXPECT_TRUE(Interface::IsVisible(*rows[4]));
    RectArea part = Interface::VisibleScreenRect(*rows[4]);
    EXPECT_EQ(part.min, glm::vec2(760, 340));
    EXPECT_EQ(part.size, glm::vec2(400, 40));
    EXPECT_EQ(Interface::HiddenReason(*rows[5]), "clipped away");
    EXPECT_FALSE(Interface::ElementAt({960, 300}));  // row 4 lies there too, but outside the view
    EXPECT_EQ(Interface::ElementAt({960, 360}).Get(), rows[4]);
    Click({960, 300});
    EXPECT_EQ(clicks, 0);
    Click({960, 360});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, ADragScrollsInsteadOfClickingAndAClampedViewStopsAtItsEnds) {
    scroll->movementType = ScrollMovement::Clamped;
    scroll->inertia = false;
    Drag({960, 400}, {960, 700});
    EXPECT_EQ(clicks, 0);  // the drag took the press from the row it began on
    EXPECT_NEAR(Offset(), 300, 0.01f);
    EXPECT_TRUE(Interface::IsVisible(*rows[5]));

    Drag({960, 400}, {960, 1000});
    EXPECT_NEAR(Offset(), 600, 0.01f);  // the last row's bottom at the view's bottom
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-4f);
    Drag({960, 700}, {960, 0});
    EXPECT_NEAR(Offset(), 0, 0.01f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-4f);

    // The wheel: a notch away from the player shows what lies above.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Offset(), 300, 0.01f);
    InputFeed::Get().PointerMove({960, 540});
    InputFeed::Get().Scroll(1);
    Frames(1);
    EXPECT_NEAR(Offset(), 300 - scroll->scrollSensitivity, 0.01f);
}

TEST_F(ScrollRectTest, AnElasticViewSpringsBackAndAFlingCoasts) {
    Press({960, 350});
    for (float y : {600.0f, 850.0f, 1050.0f}) Move({960, y});  // past the end by 100: it gives, but less
    float over = Offset() - 600;
    EXPECT_GT(over, 0);
    EXPECT_LT(over, 100);
    Release({960, 1050});
    Seconds(1);
    EXPECT_NEAR(Offset(), 600, 0.5f);

    scroll->SetVerticalNormalizedPosition(1);
    Drag({960, 400}, {960, 500}, 2);
    float let = Offset();
    Frames(5);
    EXPECT_GT(Offset(), let + 10);  // still moving
    float v = scroll->Velocity().y;
    Seconds(1);
    EXPECT_LT(scroll->Velocity().y, v * 0.2f);  // slowing down
}

}  // namespace
