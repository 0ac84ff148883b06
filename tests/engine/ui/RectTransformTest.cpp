// Anchored rectangles on the 1920 x 1080 reference, scaled to screens of other shapes, and the object's
// transform following them both ways.

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"

using namespace Engine;

namespace {

using RectTransformTest = EngineTest::UiFixture;

void ExpectRect(const RectArea& r, glm::vec2 min, glm::vec2 size, const char* what) {
    EXPECT_NEAR(r.min.x, min.x, 0.01f) << what;
    EXPECT_NEAR(r.min.y, min.y, 0.01f) << what;
    EXPECT_NEAR(r.size.x, size.x, 0.01f) << what;
    EXPECT_NEAR(r.size.y, size.y, 0.01f) << what;
}

TEST_F(RectTransformTest, AnchorsAndPivotsHoldOnEveryScreenShape) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1920, 1080}, 0, 1},       {{1920, 1080}, 1, 1}, {{1280, 720}, 0.5f, 2.0f / 3},
        {{1440, 1080}, 0, 0.75f},   {{1440, 1080}, 1, 1}, {{1440, 1080}, 0.5f, std::sqrt(0.75f)},
        {{2520, 1080}, 0, 1.3125f}, {{2520, 1080}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        Canvas& canvas = MakeCanvas("Canvas", 0, c.match);
        Object& root = canvas.object();
        // A badge hanging from the upper-left corner, a bar stretched along the bottom with 20 to spare at
        // either end, and a box whose lower-right corner is the middle of the screen.
        Object& badge = Element("Badge", root, {0, 1}, {0, 1}, {20, -20}, {200, 100}, {0, 1});
        Object& bar = Element("Bar", root, {0, 0}, {1, 0}, {0, 10}, {-40, 80}, {0.5f, 0});
        Object& box = Element("Box", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 150}, {1, 0});
        Frames(1);

        float s = c.scale;
        EXPECT_NEAR(canvas.ScaleFactor(), s, 1e-4f);
        glm::vec2 canvasSize = c.screen / s;
        ExpectRect(Rt(root).Rect(), -canvasSize * 0.5f, canvasSize, "canvas");
        ExpectRect(ScreenRect(badge), {20 * s, c.screen.y - 120 * s}, glm::vec2(200, 100) * s, "badge");
        ExpectRect(ScreenRect(bar), {20 * s, 10 * s}, {c.screen.x - 40 * s, 80 * s}, "bar");
        ExpectRect(ScreenRect(box), c.screen * 0.5f - glm::vec2(300 * s, 0), glm::vec2(300, 150) * s, "box");
        EXPECT_NEAR(Rt(bar).Size().x, canvasSize.x - 40, 0.01f);
        root.Destroy();
        Frames(1);
    }
}

TEST_F(RectTransformTest, TheObjectFollowsTheFieldsAndAMoveOfTheObjectIsKept) {
    Canvas& canvas = MakeCanvas("Canvas", 0, 1);  // keeps the height: a wider screen is wider in canvas units
    Object& panel = Element("Panel", canvas.object(), {0, 0}, {1, 1}, {0, 0}, {-200, -200});
    Object& icon = Element("Icon", panel, {1, 1}, {1, 1}, {-50, -50}, {100, 100});
    Frames(1);
    // Setters move the object at once; the icon hangs 50 in from the panel's upper-right corner.
    EXPECT_EQ(glm::vec2(icon.Position()), glm::vec2(1920 - 100 - 50, 1080 - 100 - 50));
    Rt(icon).SetAnchoredPosition({-60, -50});
    EXPECT_EQ(glm::vec2(icon.Position()), glm::vec2(1920 - 100 - 60, 1080 - 100 - 50));

    // A tween or a mover moves the object: the element stays where it was put, and follows its anchor.
    icon.SetPosition({1000, 500, 0});
    Frames(1);
    glm::vec2 kept = Rt(icon).AnchoredPosition();
    Screen::SetSize(2520, 1080);
    Frames(1);
    EXPECT_EQ(Rt(icon).AnchoredPosition(), kept);
    EXPECT_NEAR(icon.Position().x, 1000 + 600, 0.01f);  // the panel's right edge moved 600 to the right

    // A field written directly is picked up by the next pass.
    Rt(icon).SetAnchoredPosition({0, 0});
    Rt(icon).SetPivot({1, 1});
    Frames(1);
    RectArea r = ScreenRect(icon);
    EXPECT_NEAR(r.Max().x, 2520 - 100, 0.01f);
    EXPECT_NEAR(r.Max().y, 1080 - 100, 0.01f);

    // Offsets move one corner and keep the other.
    Rt(panel).SetOffsetMin({10, 20});
    EXPECT_EQ(Rt(panel).OffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(Rt(panel).OffsetMax(), glm::vec2(-100, -100));
    EXPECT_EQ(Rt(panel).Size(), glm::vec2(2520 - 110, 1080 - 120));
}

TEST_F(RectTransformTest, AnInstancePlacedUnderACanvasGoesWhereItsFieldsSayAndReparentingKeepsItsPlace) {
    Canvas& canvas = MakeCanvas();
    auto badge = runtime.GetAssets().InstantiateNow("ui/badge", {.parent = Ref<Object>(canvas.object())});
    Frames(1);
    RectArea r = ScreenRect(*badge);
    EXPECT_EQ(r.min, glm::vec2(1920 - 40 - 160, 40));  // lower-right corner, 40 in
    EXPECT_EQ(r.size, glm::vec2(160, 90));

    Object& box = Box("Box", canvas.object(), {300, 300}, {400, 400});
    Frames(1);
    badge->SetParent(Ref<Object>(box));  // keeps its place on screen
    Frames(1);
    EXPECT_EQ(ScreenRect(*badge).min, r.min);
}

TEST_F(RectTransformTest, ACanvasBeforeACameraFillsItsViewAndAWorldCanvasIsPressedThroughIt) {
    auto eye = Object::Create("Main");
    eye->SetTag("MainCamera");
    eye->SetPosition({5, 2, -34});
    auto& camera = eye->AddComponent<Camera>();

    // Ten units in front of the camera, the canvas covers exactly what it sees: an element's corner falls
    // on the same screen pixel as on the overlay, and its world position lies on that plane.
    Canvas& near = MakeCanvas("Near", 0, 1);
    near.renderMode = CanvasRenderMode::ScreenCamera;
    near.planeDistance = 10;
    Object& badge = Element("Badge", near.object(), {0, 1}, {0, 1}, {20, -20}, {200, 100}, {0, 1});
    Frames(1);
    glm::vec3 corners[4];
    Rt(badge).WorldCorners(corners);
    EXPECT_NEAR(corners[3].z, -24, 1e-4f);
    glm::vec3 upperLeft = camera.WorldToScreenPoint(corners[3]);
    EXPECT_NEAR(upperLeft.x, 20, 0.05f);
    EXPECT_NEAR(upperLeft.y, 1080 - 20, 0.05f);
    EXPECT_NEAR(ScreenRect(badge).min.y, 1080 - 120, 0.05f);

    // A sign standing in the world at z 0, 4 x 2 units: pressed where the camera shows it.
    Canvas& sign = MakeCanvas("Sign");
    sign.renderMode = CanvasRenderMode::World;
    Rt(sign.object()).SetSizeDelta({400, 200});
    sign.object().SetPosition({8, 3, 0});
    sign.object().SetLocalScale({0.01f, 0.01f, 1});
    Object& knob = Box("Knob", sign.object(), {300, 100}, {100, 100});  // world x 8.5 to 9.5
    knob.AddComponent<Image>();
    int presses = 0;
    knob.AddComponent<Button>().onClick.Subscribe(&sign, 1, [&presses] { ++presses; });
    Frames(1);
    glm::vec2 at = glm::vec2(camera.WorldToScreenPoint({9, 3, 0}));
    EXPECT_EQ(EventSystem::Get().ElementAt(at).Get(), &knob);
    EXPECT_NEAR(sign.WorldToScreen(knob.Position()).x, at.x, 0.05f);
    Click(at);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(EventSystem::Get().ElementAt(glm::vec2(camera.WorldToScreenPoint({7.5f, 3, 0}))));
}

}  // namespace
