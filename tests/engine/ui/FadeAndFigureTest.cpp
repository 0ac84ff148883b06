// Fades on the tween library, and a cut-out figure drawn on a canvas.

#include "engine/animation/Skeleton.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceQueries.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/UiFixture.h"

using namespace Engine;

namespace {

using FadeAndFigureTest = EngineTest::UiFixture;

TEST_F(FadeAndFigureTest, FadesMoveAGroupAndAGraphicAndRunOnThroughAPause) {
    Canvas& canvas = MakeCanvas();
    Object& screen = Box("Screen", canvas.object(), {960, 540}, {800, 600});
    auto& group = screen.AddComponent<CanvasGroup>();
    auto& image = screen.AddComponent<Image>();

    Time::SetScale(0);  // a paused game: the menu still fades
    Frames(1);
    Fade::Alpha(group, 0, 0.5f).Unscaled();
    Fade::Color(image, Color::Hex(0xF0574B, 0.5f), 0.2f).Unscaled();
    Seconds(0.25f);
    EXPECT_GT(group.alpha, 0.1f);
    EXPECT_LT(group.alpha, 0.9f);
    EXPECT_NEAR(image.color.g, Color::Hex(0xF0574B).g, 1e-5f);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-5f);
    Seconds(0.3f);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_EQ(Interface::HiddenReason(screen), "faded out by its groups");

    Time::SetScale(1);
    Fade::Alpha(image, 1, 0.2f);
    Seconds(0.3f);
    EXPECT_EQ(image.color.a, 1);
}

// A picture waits for the art that the layout pass asked for, which includes a figure's.
TEST_F(FadeAndFigureTest, AFiguresArtIsAskedForAheadOfDrawing) {
    Canvas& canvas = MakeCanvas();
    Object& holder = Box("Spinner", canvas.object(), {600, 300}, {300, 400});
    holder.SetActive(false);
    auto& figure = holder.AddComponent<SkeletonGraphic>();
    figure.figure = FigureRef("animation-test/stick");
    figure.animation = "raise";
    holder.SetActive(true);
    Frames(2);
    ASSERT_TRUE(SpriteLibrary::Get().WaitUntilIdle(20));
    EXPECT_TRUE(Sprite("animation-test/stick#body").IsReady());
}

TEST_F(FadeAndFigureTest, AFigureIsDrawnInItsElementsPlaceAndMoves) {
    Canvas& canvas = MakeCanvas();
    Object& holder = Box("Rider", canvas.object(), {600, 300}, {300, 400});
    holder.SetActive(false);  // set up before it builds its skeleton
    auto& figure = holder.AddComponent<SkeletonGraphic>();
    figure.figure = FigureRef("animation-test/stick");
    figure.animation = "raise";
    figure.loop = false;
    holder.SetActive(true);
    Frames(1);
    std::vector<DrawList> lists;
    CanvasSystem::Get().Collect(lists);  // asks for the art
    ASSERT_TRUE(SpriteLibrary::Get().WaitUntilIdle(20));

    auto bounds = [&](glm::vec2& lo, glm::vec2& hi) {
        CanvasSystem::Get().Collect(lists);
        lo = glm::vec2(1e30f);
        hi = glm::vec2(-1e30f);
        for (const Vertex& v : lists.at(0).Vertices()) {
            lo = glm::min(lo, glm::vec2(v.position));
            hi = glm::max(hi, glm::vec2(v.position));
        }
        return lists.at(0).Commands().size();
    };
    glm::vec2 lo, hi;
    EXPECT_EQ(bounds(lo, hi), 3u);  // body, arm and head
    // The figure's origin is at the element's pivot, at the art's size: the body's lower edge is 100 art
    // units above the origin.
    EXPECT_NEAR(lo.y, 300 + 100, 2.0f);
    EXPECT_GT(hi.y, 300 + 150);
    EXPECT_LT(hi.x - lo.x, 200);
    glm::vec2 before = hi;
    Seconds(1);  // the arm swings up
    bounds(lo, hi);
    EXPECT_NE(hi, before);

    holder.AddComponent<CanvasGroup>().alpha = 0;
    EXPECT_EQ(bounds(lo, hi), 0u);
}

}  // namespace
