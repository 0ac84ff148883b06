// The sample screen in assets/templates/engine-test/ui: it loads, lays out, answers the pointer, and is
// drawn (a picture of it goes to the build folder).

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/InterfaceQueries.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

using namespace Engine;

namespace {

// Brings up the sample overlay and panel on a 1920 x 1080 screen without drawing, then checks them
// as a player would meet them. The constructor fixes the input and screen state before anything is
// instantiated, makes the overlay first because the panel is parented to it, and runs two frames
// before a test looks at the layout. One test drives the pointer through Click and reads the
// outcome from the components and the Interface queries. The other draws a frame and samples its
// pixels.
class SampleScreenTest : public ::testing::Test {
protected:
    SampleScreenTest() : runtime(Options()) {
        InputFeed::Get().Reset();
        InputFeed::Get().SetTouchScreen(false);
        Screen::SetSize(1920, 1080);
        overlay = runtime.GetAssets().InstantiateNow("engine-test/ui/overlay");
        panel = runtime.GetAssets().InstantiateNow("engine-test/ui/panel", {.parent = overlay});
        Frames(2);
    }
    ~SampleScreenTest() override {
        InputFeed::Get().Reset();
        Screen::Reset();
    }
    // Static because it runs in the constructor's initializer list, while the fixture's own
    // members are still being built.
    static RuntimeOptions Options() {
        RuntimeOptions o;
        o.assetRoot = KIRO_TEST_DIR "/engine/assets";
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.FrameWithoutDrawing(1.0f / 60);
    }
    // PressPoint gives either a point to press or the problem that prevents it. A failed ASSERT
    // leaves only this helper, so the calling test goes on to its next line. Down and up each get
    // a frame of their own.
    void Click(const Object& element) {
        glm::vec2 at;
        std::string problem;
        ASSERT_TRUE(Interface::PressPoint(element, at, problem)) << problem;
        InputFeed::Get().PointerDown(0, at);
        Frames(1);
        InputFeed::Get().PointerUp(0, at);
        Frames(1);
    }
    // The path must lead to an existing element, as the result is dereferenced at once.
    Object& Find(const char* path) { return *panel->Find(path); }

    // Declared before the references so that it is built first and destroyed last: overlay and
    // panel are released while the runtime still exists.
    Runtime runtime;
    Ref<Object> overlay, panel;
};

TEST_F(SampleScreenTest, ThePanelLaysOutAndAnswersThePointer) {
    // The panel is centred: (1920 - 960) / 2 = 480 and (1080 - 720) / 2 = 180.
    RectArea r = Interface::ScreenRect(*panel);
    EXPECT_EQ(r.min, glm::vec2(480, 180));
    EXPECT_EQ(r.size, glm::vec2(960, 720));

    int plays = 0;
    auto* play = Find("Play").GetComponent<Button>();
    play->onClick.Subscribe(play, 1, [&plays] { ++plays; });
    // The press is aimed at the child label, and must still count for the button above it in the
    // tree.
    Click(Find("Play/Label"));
    EXPECT_EQ(plays, 1);

    auto* music = Find("Music").GetComponent<Toggle>();
    EXPECT_TRUE(music->IsOn());
    Click(Find("Music/Label"));
    EXPECT_FALSE(music->IsOn());

    // Six rows of 96 and their gaps make content taller than the window: the last row starts out of view.
    auto& content = *RectTransform::Of(Find("List/Content"));
    // 16 at either end, 576 of rows and 60 of gaps: 668 in all.
    EXPECT_EQ(content.Size().y, 16 + 6 * 96 + 5 * 12 + 16);
    EXPECT_TRUE(Interface::IsVisible(Find("List/Content/Beach")));
    EXPECT_EQ(Interface::HiddenReason(Find("List/Content/Harbour")), "clipped away");
    auto* list = Find("List").GetComponent<ScrollRect>();
    // 0 is the bottom end of the list, so the last row comes into view and the first one leaves
    // it.
    list->SetVerticalNormalizedPosition(0);
    Frames(1);
    EXPECT_TRUE(Interface::IsVisible(Find("List/Content/Harbour")));

    std::vector<std::string> texts;
    for (auto& t : Interface::VisibleTexts()) texts.push_back(t.string);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "SETTINGS"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Beach"), texts.end());  // scrolled out of view
}

TEST_F(SampleScreenTest, ThePanelIsDrawn) {
    std::string why;
    // A machine that can give no graphics context skips the test with the reason instead of
    // failing it.
    if (!Graphics::EnsureContext(&why)) GTEST_SKIP() << why;
    Engine::FrameImage frame;
    ASSERT_TRUE(Graphics::Get().RenderFrame(frame));
    ASSERT_TRUE(Graphics::Get().Screenshot(KIRO_BIN_DIR "/ui-sample.png"));
    // Cream in the panel's middle, the green button at its lower right, the navy outline at its edge.
    auto at = [&](int x, int y) { return frame.At(x, frame.height - 1 - y); };
    // Points are given with y counted up from the bottom, as in the layout, and at() turns them
    // into image rows: in a frame 1080 high, y 540 reads row 539.
    EXPECT_NEAR(at(1300, 500).r, 0xFF, 4);
    EXPECT_NEAR(at(1300, 500).b, 0xE0, 4);
    // This is the point (1262, 268), 88 above the panel's lower edge. Asking for low red as well
    // as high green rules out the cream, which is bright in both.
    EXPECT_GT(at(1432 - 170, 180 + 48 + 40).g, 150);
    EXPECT_LT(at(1432 - 170, 180 + 48 + 40).r, 120);
    // Two pixels inside the panel's left edge at x 480, halfway up.
    EXPECT_LT(at(482, 540).r, 60);
}

}  // namespace
