// The pointer on the interface: what is on top takes the press, groups block or let it through, raw
// input sees every press, and a button clicks only on a release over it.

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"

using namespace Engine;

namespace {

/// What game code would see of the pointer through raw input and the interface query.
class RawPointer : public Component {
public:
    int presses = 0;
    int pressesOverInterface = 0;
    void OnUpdate() override {
        if (!Input::GetMouseButtonDown(0)) return;
        ++presses;
        if (EventSystem::Get().IsPointerOverElement()) ++pressesOverInterface;
    }
};
REGISTER_COMPONENT(RawPointer, "Test.RawPointer");

class PointerTest : public EngineTest::UiFixture {
protected:
    Button& MakeButton(const std::string& name, Object& parent, glm::vec2 center, glm::vec2 size,
                       int& clicks) {
        Object& o = Box(name, parent, center, size);
        o.AddComponent<Image>();
        auto& b = o.AddComponent<Button>();
        b.onClick.Subscribe(&b, 1, [&clicks] { ++clicks; });
        return b;
    }
    Object& Panel(const std::string& name, Object& parent, glm::vec2 center, glm::vec2 size) {
        Object& o = Box(name, parent, center, size);
        o.AddComponent<Image>();
        return o;
    }
};

TEST_F(PointerTest, WhatIsOnTopTakesThePressAndGroupsBlockOrLetItThrough) {
    auto& raw = Object::Create("Game")->AddComponent<RawPointer>();
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& high = MakeCanvas("High", 10);
    int backClicks = 0;
    MakeButton("Back", low.object(), {960, 540}, {400, 200}, backClicks);
    Object& front = Panel("Front", low.object(), {1110, 540}, {100, 200});  // over the button's right end
    Object& blocker = Panel("Blocker", high.object(), {960, 540}, {1920, 1080});
    auto& group = blocker.AddComponent<CanvasGroup>();
    blocker.GetComponent<Image>()->color = Color::Clear();  // an invisible blocker still blocks

    // The higher canvas's blocker takes the press; raw input still sees it, and the game knows it was
    // meant for the interface.
    Click({900, 540});
    EXPECT_EQ(backClicks, 0);
    EXPECT_EQ(raw.presses, 1);
    EXPECT_EQ(raw.pressesOverInterface, 1);
    EXPECT_EQ(EventSystem::Get().ElementAt({900, 540}).Get(), &blocker);

    // A group that lets the pointer through: the button beneath gets it, but not where its later sibling
    // covers it.
    group.blocksRaycasts = false;
    Click({900, 540});
    EXPECT_EQ(backClicks, 1);
    Click({1130, 540});
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(EventSystem::Get().ElementAt({1130, 540}).Get(), &front);
    front.SetAsFirstSibling();  // now drawn first, under the button
    Click({1130, 540});
    EXPECT_EQ(backClicks, 2);

    // A group that forbids interaction still catches the pointer: the press goes nowhere.
    group.blocksRaycasts = true;
    group.interactable = false;
    Click({900, 540});
    EXPECT_EQ(backClicks, 2);

    // Sorting order decides between canvases; outside every element the pointer is the game's.
    low.sortingOrder = 20;
    Click({900, 540});
    EXPECT_EQ(backClicks, 3);
    high.object().SetActive(false);
    Click({100, 100});
    EXPECT_EQ(raw.presses, 7);
    EXPECT_EQ(raw.pressesOverInterface, 6);
    EXPECT_FALSE(EventSystem::Get().ElementAt({100, 100}));
}

TEST_F(PointerTest, AButtonClicksOnlyWhenThePressComesUpOverItAndShowsItsState) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton("Play", canvas.object(), {960, 540}, {400, 200}, clicks);
    Image& image = *button.GetComponent<Image>();
    glm::vec2 inside{960, 540}, outside{300, 300};

    Press(inside);
    Seconds(0.2f);
    // Pressed: tinted and dipped, eased in on real time.
    EXPECT_EQ(image.tint, button.pressedColor);
    EXPECT_FLOAT_EQ(Rt(button.object()).visualScale.x, button.pressedScale);
    Move(outside);
    Release(outside);
    EXPECT_EQ(clicks, 0);  // let go elsewhere

    Press(outside);
    Move(inside);
    Release(inside);
    EXPECT_EQ(clicks, 0);  // went down elsewhere

    Press(inside);
    Move(outside);
    Move(inside);
    Release(inside);
    EXPECT_EQ(clicks, 1);  // left and came back
    Seconds(0.2f);
    EXPECT_EQ(image.tint, button.highlightedColor);  // the mouse is still over it
    EXPECT_FLOAT_EQ(Rt(button.object()).visualScale.x, 1);
    Move(outside);
    Seconds(0.2f);
    EXPECT_EQ(image.tint, button.normalColor);

    button.interactable = false;
    Click(inside);
    EXPECT_EQ(clicks, 1);
    Seconds(0.2f);
    EXPECT_EQ(image.tint, button.disabledColor);

    // The handlers of a screen are all taken away when it is disabled.
    button.interactable = true;
    button.onClick.Clear();
    Click(inside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, APressFindsAnElementWhereItsFieldsPutItSinceTheLastLayout) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton("Play", canvas.object(), {960, 540}, {400, 200}, clicks);
    Frames(1);
    // A plain field write is only picked up by a layout pass; the press comes before the frame's own.
    Rt(button.object()).SetAnchoredPosition({360, 840});
    Click({360, 840});
    EXPECT_EQ(clicks, 1);
    Click({960, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AFingerHoversOnlyWhileItIsDown) {
    InputFeed::Get().SetTouchScreen(true);
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton("Play", canvas.object(), {960, 540}, {400, 200}, clicks);
    Press({960, 540});
    EXPECT_TRUE(button.IsHovered());
    EXPECT_TRUE(button.IsPressed());
    Release({960, 540});
    EXPECT_FALSE(button.IsHovered());
    EXPECT_EQ(clicks, 1);
    Move({970, 540});  // a finger off the glass points at nothing
    EXPECT_FALSE(button.IsHovered());
}

}  // namespace
