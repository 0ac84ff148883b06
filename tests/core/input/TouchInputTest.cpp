// One-finger input: presses and releases become events and the held flag; presses over the interface
// and while switched off are dropped; vertical swipes by distance and angle.

#include <cmath>
#include <string>
#include <vector>

#include "core/input/MobileInputController.h"
#include "core/input/PCInputController.h"
#include "core/input/TouchController.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"

using namespace Engine;
using namespace QEL::InputDevice;

namespace {

class TouchInputTest : public EngineTest::UiFixture {
protected:
    TouchInputTest() {
        root = Object::Create("Touch");
        root->SetActive(false);
        touch = &root->AddComponent<TouchController>();
        pc = &Object::Create("PC", root)->AddComponent<PCInputController>();
        mobile = &Object::Create("Mobile", root)->AddComponent<MobileInputController>();
        touch->pcInputCtrl = Ref<PCInputController>(pc);
        touch->mobileInputCtrl = Ref<MobileInputController>(mobile);
        mobile->TouchCtrl = Ref<TouchController>(touch);  // its reader object stays inactive on desktop
        touch->HeldDown.Subscribe(touch, 1, [this] { heard.push_back("held"); });
        touch->TouchReleased.Subscribe(touch, 2, [this] { heard.push_back("released"); });
        touch->SwipedUp.Subscribe(touch, 3, [this] { heard.push_back("up"); });
        touch->SwipedDown.Subscribe(touch, 4, [this] { heard.push_back("down"); });
        root->SetActive(true);
        Frames(1);
    }
    /// A release at `offset` from a press at the middle of the screen, heard as what it raised.
    std::vector<std::string> Gesture(glm::vec2 offset) {
        heard.clear();
        mobile->OnBeginDrag({500, 500});
        mobile->OnReleaseDrag(glm::vec2(500, 500) + offset);
        return heard;
    }
    static glm::vec2 AtDegreesFromUp(float degrees, float length = 50) {
        float r = degrees / 57.29578f;
        return {std::sin(r) * length, std::cos(r) * length};
    }

    Ref<Object> root;
    TouchController* touch;
    PCInputController* pc;
    MobileInputController* mobile;
    std::vector<std::string> heard;
};

using V = std::vector<std::string>;

TEST_F(TouchInputTest, PressAndReleaseRaiseEventsAndSetTheHeldFlag) {
    EXPECT_TRUE(touch->IsEnabled());  // switched on when it starts
    EXPECT_TRUE(pc->TouchCtrl.Get() == touch);
    touch->InvokeHeldDown();
    EXPECT_TRUE(touch->IsThumbDown());
    touch->InvokeTouchReleased();
    EXPECT_FALSE(touch->IsThumbDown());
    EXPECT_EQ(heard, (V{"held", "released"}));

    // Switched off: a press is dropped, a release still counts.
    touch->InvokeHeldDown();
    touch->SetTouchInput(false);
    touch->InvokeHeldDown();
    touch->InvokeTouchReleased();
    EXPECT_EQ(heard, (V{"held", "released", "held", "released"}));
    EXPECT_FALSE(touch->IsThumbDown());

    // Disabling lets go of a held press.
    touch->SetTouchInput(true);
    touch->InvokeHeldDown();
    touch->SetEnabled(false);
    EXPECT_FALSE(touch->IsThumbDown());
}

TEST_F(TouchInputTest, PressesOverTheInterfaceAreDroppedButAHeldPressEndsWhereverItIsReleased) {
    Canvas& canvas = MakeCanvas();
    Box("Button", canvas.object(), {200, 200}, {200, 200}).AddComponent<Image>();
    InputFeed::Get().PointerMove({200, 200});
    Frames(1);
    touch->InvokeHeldDown();
    EXPECT_FALSE(touch->IsThumbDown());

    InputFeed::Get().PointerMove({1500, 800});
    Frames(1);
    touch->InvokeHeldDown();
    EXPECT_TRUE(touch->IsThumbDown());

    // Released on the button (a screen came up under the finger): the press that was taken still ends;
    // a swipe there, or a release with no press held, is dropped.
    InputFeed::Get().PointerMove({200, 200});
    Frames(1);
    touch->InvokeSwipedUp();
    touch->InvokeTouchReleased();
    EXPECT_FALSE(touch->IsThumbDown());
    touch->InvokeTouchReleased();
    EXPECT_EQ(heard, (V{"held", "released"}));
}

TEST_F(TouchInputTest, SwipesNeedMoreThanTenPixelsAndAVerticalDirection) {
    // Swiping off: every release is a release however far the finger went.
    EXPECT_EQ(Gesture({0, 300}), (V{"held", "released"}));

    mobile->canSwipe = true;
    EXPECT_EQ(Gesture({0, 10}), (V{"held", "released"}));  // exactly the tolerance: a plain release
    EXPECT_EQ(Gesture({0, 11}), (V{"held", "up"}));
    EXPECT_TRUE(touch->IsThumbDown());  // a swipe leaves the press held
    EXPECT_EQ(Gesture({0, -11}), (V{"held", "down"}));

    struct Case {
        float degrees;
        V heard;
    };
    for (const Case& c : {Case{0, {"held", "up"}}, Case{54.9f, {"held", "up"}}, Case{56, {"held"}},
                          Case{90, {"held"}}, Case{144, {"held"}}, Case{146, {"held", "down"}},
                          Case{180, {"held", "down"}}, Case{-30, {"held", "up"}}})
        EXPECT_EQ(Gesture(AtDegreesFromUp(c.degrees)), c.heard) << c.degrees << " degrees";

    // The bounds themselves, straight through the angle test.
    heard.clear();
    mobile->CallSwipe(AtDegreesFromUp(55));
    mobile->CallSwipe(AtDegreesFromUp(145));
    mobile->CallSwipe({0, 0});  // no direction counts as straight up
    EXPECT_EQ(heard, (V{"up", "up"}));
}

TEST_F(TouchInputTest, TheMouseRaisesAPressEveryFrameItIsHeldAndTheSpaceBarOnce) {
    auto& feed = InputFeed::Get();
    feed.PointerDown(0, {1500, 800});
    Frames(3);
    feed.PointerUp(0, {1500, 800});
    Frames(1);
    EXPECT_EQ(heard, (V{"held", "held", "held", "released"}));

    heard.clear();
    feed.KeyDown(Key::Space);
    Frames(3);
    feed.KeyUp(Key::Space);
    Frames(1);
    EXPECT_EQ(heard, (V{"held", "released"}));
}

TEST_F(TouchInputTest, OnATouchScreenTheTouchReaderRunsAndReadsTheTrackedFinger) {
    auto& feed = InputFeed::Get();
    feed.SetTouchScreen(true);
    auto phone = Object::Create("PhoneTouch");
    phone->SetActive(false);  // as a template arrives: fields first, then creation
    auto& controller = phone->AddComponent<TouchController>();
    auto& reader = Object::Create("Mobile", phone)->AddComponent<MobileInputController>();
    auto& desk = Object::Create("PC", phone)->AddComponent<PCInputController>();
    controller.mobileInputCtrl = Ref<MobileInputController>(&reader);
    controller.pcInputCtrl = Ref<PCInputController>(&desk);
    phone->SetActive(true);
    std::vector<std::string> phoneHeard;
    controller.HeldDown.Subscribe(&controller, 1, [&] { phoneHeard.push_back("held"); });
    controller.TouchReleased.Subscribe(&controller, 2, [&] { phoneHeard.push_back("released"); });
    controller.SwipedUp.Subscribe(&controller, 3, [&] { phoneHeard.push_back("up"); });
    Frames(1);
    EXPECT_TRUE(reader.object().ActiveSelf());
    EXPECT_FALSE(desk.object().ActiveSelf());

    feed.PointerDown(0, {800, 400});
    Frames(3);  // a finger held still raises its press once
    feed.PointerUp(0, {800, 400});
    Frames(1);
    reader.canSwipe = true;
    feed.PointerDown(0, {800, 400});
    Frames(1);
    feed.PointerMove({800, 460});
    Frames(1);
    feed.PointerUp(0, {800, 460});
    Frames(1);
    feed.SetTouchScreen(false);
    EXPECT_EQ(phoneHeard, (V{"held", "released", "held", "up"}));
    EXPECT_TRUE(controller.IsThumbDown());
}

}  // namespace
