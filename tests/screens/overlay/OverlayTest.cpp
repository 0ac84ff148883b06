// The overlay layer from its real template: the black screen's fades against game and real time, the
// hit flash, the game reset, the guide's slides and the thumb. The picture test writes the guide from
// both sides, the thumb, the info text, the hit flash, the
// loading blocker, a half-done fade and the guide on a 4:3 screen to
// build/<preset>/overlay-*.png.

#include <gtest/gtest.h>

#include <string>

#include "core/events/EventController.h"
#include "core/services/ServiceLocator.h"
#include "engine/Fixture.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/overlay/GrannyController.h"
#include "screens/overlay/InfoOverlayText.h"
#include "screens/overlay/OverlayUIController.h"
#include "screens/overlay/ThumbController.h"

namespace {

using Kiro::UI::GrannyController;
using Side = GrannyController::ScreenSide;
using ZUB::Common::ServiceLocator::ServiceLocator;

// Loads the real overlay template on a 1920 by 1080 screen. The event controller is registered
// before the template is instantiated, so the overlay can find it, and the tests then drive the
// overlay through its own methods and through events. The raw pointers refer to components of the
// scene and are not owned here.
class OverlayTest : public EngineTest::EngineFixture {
protected:
    OverlayTest() : EngineFixture(KIRO_ASSET_DIR) {
        Engine::Screen::SetSize(1920, 1080);
        ServiceLocator::Initialize();
        auto services = Engine::Object::Create("Services");
        events = &services->AddComponent<Kiro::Events::EventController>();
        ServiceLocator::Current()->Register<Kiro::Events::IEvent>(events);
        root = runtime.GetAssets().InstantiateNow("screens/overlay");
        overlay = root->GetComponent<Kiro::UI::OverlayUIController>();
        ServiceLocator::Current()->Register<Kiro::UI::IOverlayUI>(overlay);
        guide = overlay->GrannyCtrl();
        thumb = overlay->ThumbCtrl();
        // Gives the overlay one frame to start up before a test calls it.
        Frames(1);
    }
    ~OverlayTest() override {
        // Tests that freeze the game or change the screen size alter static state, which has to be
        // put back for the next test.
        Engine::Time::SetScale(1);
        Engine::Screen::Reset();
    }

    Engine::CanvasGroup& Black() const { return *overlay->screenFade; }
    Engine::CanvasGroup& Flash() const { return *overlay->screenFadePlayerHit; }
    Engine::CanvasGroup& Bubble() const { return *guide->speechBubbleCanvas; }
    Engine::CanvasGroup& ThumbGroup() const { return *thumb->thumbCanvas; }
    bool BlackOn() const { return Black().object().ActiveSelf(); }
    bool GuideOn() const { return guide->object().ActiveSelf(); }
    // World position, so it can be compared with the slide's markers, which X() reads the same
    // way.
    float MoverX() const { return guide->moverTrans->object().Position().x; }
    static float X(const Engine::Ref<Engine::RectTransform>& marker) { return marker->object().Position().x; }
    void Hit() { events->InvokePlayerHit(nullptr, 1, Kiro::Player::PlayerHitType{}); }
    // Fixes the thumb's position and the bubble's geometry, so callers vary only the text, the
    // side, the thumb and the blocker. The last three numbers are the bubble's y, height and
    // width, in that order.
    void ShowGuide(const std::string& text, Side side, bool thumbToo = false, bool blocker = false) {
        guide->Show(text, side, {0.5f, 0.4f}, thumbToo, blocker, 286, 361.68f, 736.6f);
    }
    /// Freezes the game from the next frame on, as the debug menu and the mini shop do.
    void Freeze() {
        Engine::Time::SetScale(0);
        Frames(1);
    }

    Kiro::Events::EventController* events = nullptr;
    Engine::Ref<Engine::Object> root;
    Kiro::UI::OverlayUIController* overlay = nullptr;
    GrannyController* guide = nullptr;
    Kiro::UI::ThumbController* thumb = nullptr;
};

// The fade and the switch-off run on different clocks. Frozen, the black turns transparent in real
// time but its object stays active; the 0.5 s until the switch-off start counting only when the
// scale is back at 1, so it is still on after 0.4 s and off after 0.6 s.
TEST_F(OverlayTest, AFadeOutWhileTheGameIsFrozenClearsInRealTimeAndSwitchesOffOnlyInGameTime) {
    Freeze();
    overlay->FadeOutBlackScreen(0.5f);
    EXPECT_TRUE(BlackOn());
    EXPECT_FLOAT_EQ(Black().alpha, 1);
    Seconds(1);
    EXPECT_FLOAT_EQ(Black().alpha, 0) << "clear in real time";
    EXPECT_TRUE(BlackOn()) << "but no game time has passed";
    Engine::Time::SetScale(1);
    Seconds(0.4f);
    EXPECT_TRUE(BlackOn());
    Seconds(0.2f);
    EXPECT_FALSE(BlackOn());
}

TEST_F(OverlayTest, ASecondFadeOutStopsTheFirstOnesSwitchOff) {
    overlay->FadeOutBlackScreen(1);
    Seconds(0.5f);
    overlay->FadeOutBlackScreen(1);
    EXPECT_FLOAT_EQ(Black().alpha, 1) << "opaque again";
    Seconds(0.7f);
    EXPECT_TRUE(BlackOn()) << "past the first one's end";
    Seconds(0.4f);
    EXPECT_FALSE(BlackOn());
}

// Black asked for after a fade-out stays: the fade-out's pending switch-off, and its fade, end there.
TEST_F(OverlayTest, BlackAskedForDuringAFadeOutStays) {
    struct Case {
        const char* name;
        void (*ask)(Kiro::UI::OverlayUIController&);
    };
    const Case cases[] = {
        {"SetToBlack", [](Kiro::UI::OverlayUIController& o) { o.SetToBlack(); }},
        {"FadeInBlackScreen", [](Kiro::UI::OverlayUIController& o) { o.FadeInBlackScreen(0.2f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch-off is due at 0.5 s and the request for black comes at 0.25 s. Waiting one
        // more second goes well past the moment at which a forgotten switch-off would hide the
        // screen.
        overlay->FadeOutBlackScreen(0.5f);
        Seconds(0.25f);
        c.ask(*overlay);
        Seconds(1);
        EXPECT_TRUE(BlackOn());
        EXPECT_FLOAT_EQ(Black().alpha, 1);
    }
}

// The second hit, at 0.5 s, sets the flash back to full but does not cancel the first fade. The
// flash is still on at 0.8 s and off by 1.1 s, when the first fade has run out.
TEST_F(OverlayTest, ASecondHitRestartsTheFlashButTheFirstFadesEndSwitchesItOff) {
    Hit();
    EXPECT_TRUE(Flash().object().ActiveSelf());
    EXPECT_FLOAT_EQ(Flash().alpha, 1);
    Seconds(0.5f);
    Hit();
    EXPECT_FLOAT_EQ(Flash().alpha, 1);
    Seconds(0.3f);
    EXPECT_TRUE(Flash().object().ActiveSelf());
    Seconds(0.3f);
    EXPECT_FALSE(Flash().object().ActiveSelf()) << "the first hit's fade has ended";
}

TEST_F(OverlayTest, TheGameResetLeavesEveryElementOffAndStillSlidesTheGuideOut) {
    // Starts several effects at once so that the reset meets fades and timers still under way, not
    // just elements at rest.
    overlay->FadeOutBlackScreen(1);
    overlay->ShowLoadingScreen(true);
    overlay->ShowOverlayInfo("Shipwreck", 2, 1, 100);
    overlay->ShowPurchaseCanceled(Kiro::Meta::ShopItemType{});
    overlay->ShowPurchaseFailed(Kiro::Meta::ShopItemType{});
    Hit();
    Seconds(0.2f);
    events->InvokeGameReset();
    Seconds(0.5f);
    EXPECT_FALSE(BlackOn());
    EXPECT_FLOAT_EQ(Black().alpha, 0);
    EXPECT_FALSE(Flash().object().ActiveSelf());
    EXPECT_FALSE(overlay->loadingScreenObj->ActiveSelf());
    EXPECT_FALSE(overlay->infoOverlayCtrl->object().ActiveSelf());
    EXPECT_FALSE(GuideOn());
    // The guide was never shown in this test, yet the reset sends her to the right-hand exit
    // marker, so her position is known whatever came before.
    EXPECT_NEAR(MoverX(), X(guide->moveOutTargetRight), 1);
    EXPECT_FLOAT_EQ(ThumbGroup().alpha, 0);
    // The fade-out that began at the start would have ended after 1 s; this wait passes that
    // moment, to show that nothing of it still runs.
    Seconds(1);
    EXPECT_FALSE(BlackOn()) << "the stopped fade-out switches nothing on";
}

TEST_F(OverlayTest, TheInfoTextFadesInHoldsInGameTimeAndFadesOutStayingActive) {
    // The arguments are the text, the time to hold, the alpha to reach and the font size. So the
    // text fades in to 0.8 and not to full opacity.
    overlay->ShowOverlayInfo("3", 0.5f, 0.8f, 140);
    auto& info = *overlay->infoOverlayCtrl;
    EXPECT_EQ(info.infoText->GetText(), "3");
    EXPECT_FLOAT_EQ(info.infoText->FontSize(), 140);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(info.canvas->alpha, 0.8f);
    // 0.8 s after the call the 0.5 s hold is over and the alpha is on its way down.
    Seconds(0.5f);
    EXPECT_LT(info.canvas->alpha, 0.8f) << "fading out";
    Seconds(1);
    EXPECT_FLOAT_EQ(info.canvas->alpha, 0);
    // Only the alpha hides the text; its object stays active, unlike the black screen and the
    // flash.
    EXPECT_TRUE(info.object().ActiveSelf());
}

TEST_F(OverlayTest, AGroupShownForAWhileFadesOutInGameTime) {
    auto group = overlay->infoOverlayCtrl->canvas;
    // Cleared first so that the 1 expected next can come only from the routine, which sets it
    // before its first wait: no frame runs in between.
    group->alpha = 0;
    overlay->StartRoutine(overlay->FadeOutCanvasGroupAfter(group, 0.5f));
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // 0.4 s is inside the hold of 0.5 s. The next checks fall at 1.0 s, in the middle of the fade,
    // and at 2.0 s, after it.
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    Seconds(0.6f);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    Seconds(1);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(OverlayTest, TheGuideSlidesInFromHerSideMirroredOnTheLeftWhileTheGameIsFrozen) {
    Freeze();
    for (Side side : {Side::Right, Side::Left}) {
        SCOPED_TRACE(side == Side::Right ? "right" : "left");
        // On the left the mover is flipped with a scale of -1, which would also flip the text
        // inside it. The text gets -1 of its own, and the two cancel out to readable letters.
        const float s = side == Side::Right ? 1.0f : -1.0f;
        ShowGuide("Hold to climb the wave!", side, true, true);
        EXPECT_TRUE(GuideOn());
        EXPECT_TRUE(guide->blockerObj->ActiveSelf());
        EXPECT_FLOAT_EQ(Bubble().alpha, 0);
        EXPECT_FLOAT_EQ(guide->moverTrans->object().LocalScale().x, s);
        EXPECT_FLOAT_EQ(guide->mainText->object().LocalScale().x, s) << "mirrored back, so it reads";
        Seconds(0.5f);
        const auto& in = side == Side::Right ? guide->moveInTargetRight : guide->moveInTargetLeft;
        EXPECT_NEAR(MoverX(), X(in), 1);
        EXPECT_FLOAT_EQ(Bubble().alpha, 1);
        EXPECT_FLOAT_EQ(ThumbGroup().alpha, 1);
        // She has to be fully off before the second side is tried: a Show while she is showing
        // only swaps the contents and does not slide.
        guide->Hide();
        Seconds(0.5f);
        EXPECT_FALSE(GuideOn());
    }
}

TEST_F(OverlayTest, ShowingTwiceChangesTheContentsInPlaceAndHideGoesToTheLastSide) {
    ShowGuide("First", Side::Right, true, true);
    Seconds(0.5f);
    const float shownX = MoverX();
    ShowGuide("Second", Side::Left, false, false);
    EXPECT_EQ(guide->mainText->GetText(), "Second");
    EXPECT_FALSE(guide->blockerObj->ActiveSelf());
    EXPECT_FLOAT_EQ(Bubble().alpha, 1) << "no slide: the bubble stays";
    Seconds(0.2f);
    // The left side was asked for, but a guide already on screen stays where she is. The new side
    // counts only for the way out, which is why Hide ends at the left marker.
    EXPECT_FLOAT_EQ(MoverX(), shownX);
    EXPECT_LT(ThumbGroup().alpha, 1) << "the thumb goes";
    guide->Hide();
    Seconds(0.5f);
    EXPECT_NEAR(MoverX(), X(guide->moveOutTargetLeft), 1);
    EXPECT_FALSE(GuideOn());
}

TEST_F(OverlayTest, AShowDuringTheSlideOutCancelsItsSwitchOff) {
    ShowGuide("Hello", Side::Right);
    Seconds(0.5f);
    guide->Hide();
    Seconds(0.2f);
    ShowGuide("Hello again", Side::Right);
    // 0.8 s after Hide, well past the slide-out's end, so a switch-off still pending from it would
    // have hidden her by now.
    Seconds(0.6f);
    EXPECT_TRUE(GuideOn());
    EXPECT_TRUE(guide->IsShowing());
    EXPECT_NEAR(MoverX(), X(guide->moveInTargetRight), 1);
    EXPECT_FLOAT_EQ(Bubble().alpha, 1);
}

TEST_F(OverlayTest, TheBubbleIsPlacedAndSizedAndKeepsItsX) {
    auto* bubble = Bubble().GetComponent<Engine::RectTransform>();
    const float x = bubble->AnchoredPosition().x;
    guide->Show("A chest!", Side::Left, {}, false, false, 320, 400, 800);
    // Only y is set by the caller; x keeps the value it has in the template.
    EXPECT_FLOAT_EQ(bubble->AnchoredPosition().x, x);
    EXPECT_FLOAT_EQ(bubble->AnchoredPosition().y, 320);
    EXPECT_EQ(bubble->Size(), glm::vec2(800, 400));
}

TEST_F(OverlayTest, TheThumbFadesInRealTimeAndHideAlwaysEndsIt) {
    Freeze();
    thumb->Show({0.25f, 0.5f});
    // The position is a fraction of the 1920 by 1080 screen: 0.25 × 1920 = 480 and 0.5 × 1080 =
    // 540.
    EXPECT_EQ(thumb->thumbMover->AnchoredPosition(), glm::vec2(480, 540));
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(ThumbGroup().alpha, 1) << "shown while the game is frozen";
    thumb->Hide();
    Seconds(0.1f);
    EXPECT_GT(ThumbGroup().alpha, 0) << "a shown thumb fades out";
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(ThumbGroup().alpha, 0);

    thumb->Show({0.5f, 0.5f});
    Frames(2);
    // Makes sure the fade-in is still at an early stage, since Hide treats it differently: a shown
    // thumb fades out, one still fading in goes to 0 within the call.
    ASSERT_LT(ThumbGroup().alpha, 0.5f);
    thumb->Hide();
    EXPECT_FLOAT_EQ(ThumbGroup().alpha, 0) << "a fade-in under way ends at once";
    // Time for the ended fade-in to raise the alpha again if it were still running.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(ThumbGroup().alpha, 0);
}

// Pictures to look at: the guide from both sides with the thumb, the info text, the loading blocker,
// a fade half done.
TEST_F(OverlayTest, Pictures) {
    std::string whyNot;
    if (!Engine::Graphics::EnsureContext(&whyNot)) GTEST_SKIP() << whyNot;
    // An ASSERT in a lambda returns from the lambda only, so a picture that fails is reported and
    // the rest are still taken.
    auto shoot = [](const char* name) {
        ASSERT_TRUE(
            Engine::Graphics::Get().Screenshot(std::string(KIRO_BIN_DIR "/overlay-") + name + ".png"));
    };
    // Gives the pictures a screen behind the overlay instead of an empty background.
    runtime.GetAssets().InstantiateNow("screens/splash");
    Frames(1);
    guide->Show("Hold anywhere to climb the wave, let go to dive!", Side::Right, {0.3f, 0.35f}, true, true,
                286, 361.68f, 736.6f);
    Seconds(0.6f);
    shoot("guide-right");
    guide->Hide();
    Seconds(0.5f);
    guide->Show("Every chest needs a free slot. Open one to make room!", Side::Left, {0.72f, 0.62f}, true,
                false, 286, 361.68f, 736.6f);
    Seconds(0.6f);
    shoot("guide-left");
    guide->Hide();
    overlay->ShowOverlayInfo("Shipwreck Bay", 2, 1, 120);
    Seconds(0.5f);
    shoot("info");
    Hit();
    Seconds(0.1f);
    shoot("hit");
    overlay->ShowLoadingScreen(true);
    Seconds(1.2f);
    shoot("loading");
    overlay->FadeInBlackScreen(1);
    Seconds(0.5f);
    shoot("fade");
    // The narrowest screen: the bubble still fits beside her.
    events->InvokeGameReset();
    Engine::Screen::SetSize(1440, 1080);
    guide->Show("Tap the chest to see what is inside!", Side::Right, {}, false, false, 286, 361.68f, 736.6f);
    Seconds(0.6f);
    shoot("guide-4x3");
}

}  // namespace
