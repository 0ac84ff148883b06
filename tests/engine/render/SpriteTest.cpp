// Sprites from SVG: size and pivot from the art, trimming by alpha, atlas packing, and instances that
// arrive only once their art is ready when there is a window.

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;

namespace {

using SpriteTest = EngineTest::RenderFixture;

TEST_F(SpriteTest, SizeAndPivotComeFromTheArt) {
    struct Case {
        const char* reference;
        glm::vec2 size, pivot;
    };
    for (Case c : {Case{"test/figure#body", {1, 1.5f}, {0.5f, 0}},         // stands on the origin
                   Case{"test/figure#flag", {0.6f, 0.4f}, {0, -1}},        // its own data-pivot
                   Case{"test/figure#banner", {1, 0.4f}, {-0.6f, -0.5f}},  // a line in it: its drawn bounds
                   Case{"test/figure", {3.1f, 1.8f}, {150.0f / 310, 0}},   // the whole file's ink
                   Case{"test/sea", {32, 6}, {0.5f, 1}}}) {
        SCOPED_TRACE(c.reference);
        Sprite s(c.reference);
        EXPECT_NEAR(s.Size().x, c.size.x, 1e-3f);
        EXPECT_NEAR(s.Size().y, c.size.y, 1e-3f);
        EXPECT_NEAR(s.Pivot().x, c.pivot.x, 1e-3f);
        EXPECT_NEAR(s.Pivot().y, c.pivot.y, 1e-3f);
        EXPECT_EQ(s.Reference(), c.reference);
    }
    EXPECT_EQ(Sprite("test/panel").Border(), glm::vec4(20, 20, 20, 20));
}

TEST_F(SpriteTest, MissingArtIsAContentFaultThatNamesIt) {
    EXPECT_THROW(Sprite("test/nothing"), ContentError);
    try {
        Sprite("test/figure#tail");
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("tail"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Sprite("../templates/test/boat"), ContentError);
}

TEST_F(SpriteTest, RasterisesInTheBackgroundTrimmedAndPacked) {
    Sprite ghost("test/figure#ghost"), body("test/figure#body");
    EXPECT_FALSE(ghost.IsReady());
    EXPECT_EQ(ghost.CurrentTexture(), nullptr);
    ghost.Request(100);
    body.Request(40);
    ASSERT_TRUE(SpriteLibrary::Get().WaitUntilIdle(10));
    ASSERT_TRUE(ghost.IsReady());
    ASSERT_TRUE(body.IsReady());

    // The ghost's ink is 0.5 x 0.5 units, but only its lowest 0.1 is visible: that is what is kept.
    glm::vec4 r = ghost.LocalRect();
    glm::vec2 lo = -ghost.Pivot() * ghost.Size();
    EXPECT_NEAR(r.x - lo.x, 0, 0.02f);
    EXPECT_NEAR(r.z - lo.x, 0.5f, 0.02f);
    EXPECT_NEAR(r.y - lo.y, 0, 0.02f);
    EXPECT_NEAR(r.w - lo.y, 0.1f, 0.02f);

    // Both share one atlas page; the middle of the body's part is its orange, premultiplied and opaque.
    ASSERT_EQ(ghost.CurrentTexture(), body.CurrentTexture());
    const Texture& page = *body.CurrentTexture();
    ASSERT_FALSE(page.Pixels().empty()) << "without a GL back end the page keeps its pixels";
    glm::vec4 uv = body.UvRect();
    int x = static_cast<int>((uv.x + uv.z) / 2 * page.Width()),
        y = static_cast<int>((uv.y + uv.w) / 2 * page.Height());
    const std::uint8_t* px = page.Pixels().data() + (static_cast<std::size_t>(y) * page.Width() + x) * 4;
    EXPECT_EQ(px[0], 0xFF);
    EXPECT_EQ(px[1], 0x8A);
    EXPECT_EQ(px[2], 0x3D);
    EXPECT_EQ(px[3], 0xFF);
    // 40 pixels per unit rounds up to the 48 step: 1 x 1.5 units with a pixel of margin.
    EXPECT_NEAR((uv.z - uv.x) * page.Width(), 48 + 2, 1.01f);
    EXPECT_NEAR((uv.w - uv.y) * page.Height(), 72 + 2, 1.01f);

    // Asking for less than is there changes nothing; asking for more rasterises again.
    body.Request(30);
    EXPECT_TRUE(body.IsReady());
    body.Request(60);  // the finer raster may be ready at once on an idle machine: only its size is checked
    ASSERT_TRUE(SpriteLibrary::Get().WaitUntilIdle(10));
    EXPECT_TRUE(body.IsReady());
    EXPECT_NEAR((body.UvRect().w - body.UvRect().y) * page.Height(), 96 + 2, 1.01f);
}

TEST_F(SpriteTest, ArtThatNothingNamesGivesItsRoomToOtherArt) {
    SpriteLibrary& library = SpriteLibrary::Get();
    Sprite body("test/figure#body"), flag("test/figure#flag");
    auto shown = Object::Create("Shown");
    shown->AddComponent<SpriteRenderer>().sprite = flag;
    body.Request(40);
    flag.Request(40);
    ASSERT_TRUE(library.WaitUntilIdle(10));
    const glm::vec4 bodyUv = body.UvRect();

    // Only the renderer in the scene names the flag: the body's raster goes, and is made again when asked.
    EXPECT_EQ(library.FreeUnused(), 1);
    EXPECT_TRUE(flag.IsReady());
    EXPECT_EQ(body.CurrentTexture(), nullptr);
    body.Request(24);  // smaller than before: it takes the room it had, without a second page
    ASSERT_TRUE(library.WaitUntilIdle(10));
    ASSERT_TRUE(body.IsReady());
    EXPECT_EQ(body.UvRect().x, bodyUv.x);
    EXPECT_EQ(body.UvRect().y, bodyUv.y);
    // What the larger raster left round the smaller one is cleared, so that filtering its edge blends
    // with nothing.
    const Texture& page = *body.CurrentTexture();
    ASSERT_FALSE(page.Pixels().empty()) << "without a GL back end the page keeps its pixels";
    const glm::vec4 uv = body.UvRect();
    auto alpha = [&](int x, int y) {
        return page
            .Pixels()[(static_cast<std::size_t>(y) * page.Width() + static_cast<std::size_t>(x)) * 4 + 3];
    };
    const int right = static_cast<int>(std::lround(uv.z * page.Width())),
              bottom = static_cast<int>(std::lround(uv.w * page.Height()));
    EXPECT_EQ(alpha(right, (static_cast<int>(uv.y * page.Height()) + bottom) / 2), 0);
    EXPECT_EQ(alpha((static_cast<int>(uv.x * page.Width()) + right) / 2, bottom), 0);

    // Once nothing names any art, the page it was on is freed.
    EXPECT_EQ(library.Pages().size(), 1u);
    shown->Destroy();
    Frames(1);
    EXPECT_EQ(library.FreeUnused(), 2);
    EXPECT_TRUE(library.Pages().empty());
}

TEST_F(SpriteTest, PagesAreHalfASquareUnlessARasterNeedsMore) {
    SpriteLibrary& library = SpriteLibrary::Get();
    Sprite small("test/figure#flag"), tall("test/figure#body");
    small.Request(40);
    tall.Request(800);  // 1.5 units high: some 1,200 pixels, more than a short page holds
    ASSERT_TRUE(library.WaitUntilIdle(30));
    ASSERT_TRUE(small.IsReady() && tall.IsReady());
    ASSERT_NE(small.CurrentTexture(), tall.CurrentTexture());
    EXPECT_EQ(small.CurrentTexture()->Width(), SpriteLibrary::PageSize);
    EXPECT_EQ(small.CurrentTexture()->Height(), SpriteLibrary::PageHeight);
    EXPECT_EQ(tall.CurrentTexture()->Height(), SpriteLibrary::PageSize);
    // The coordinates are fractions of each page's own sides.
    EXPECT_NEAR((tall.UvRect().w - tall.UvRect().y) * SpriteLibrary::PageSize, 1.5f * 800 + 2, 80);
    EXPECT_NEAR((small.UvRect().w - small.UvRect().y) * SpriteLibrary::PageHeight, 0.4f * 48 + 2, 1.01f);
}

TEST(SpriteSteps, RoundUpToFewSizes) {
    EXPECT_EQ(SpriteLibrary::Step(1), 8);
    EXPECT_EQ(SpriteLibrary::Step(39.6f), 48);  // 720 pixels over 18.2 units
    EXPECT_EQ(SpriteLibrary::Step(59.3f), 64);  // 1080 pixels
    EXPECT_EQ(SpriteLibrary::Step(64), 64);
    EXPECT_EQ(SpriteLibrary::Step(65), 96);
}

TEST(SpritePreparer, WithAWindowAnInstanceArrivesWithItsArt) {
    RuntimeOptions options;
    options.assetRoot = KIRO_TEST_DIR "/engine/assets";
    options.headless = false;
    Runtime runtime(options);
    Request<Ref<Object>> request = runtime.GetAssets().Instantiate(TemplateRef("test/harbour"));
    // Rasterising takes a few milliseconds at least; the frames before that deliver nothing.
    runtime.FrameWithoutDrawing(1.0f / 60);
    if (SpriteLibrary::Get().Pending() > 0) EXPECT_FALSE(request.IsDone());
    ASSERT_TRUE(SpriteLibrary::Get().WaitUntilIdle(10));
    for (int i = 0; i < 3 && !request.IsDone(); ++i) runtime.FrameWithoutDrawing(1.0f / 60);
    ASSERT_TRUE(request.IsDone());
    Ref<Object> harbour = request.Result();
    ASSERT_TRUE(harbour);
    for (auto* r : harbour->GetComponentsInChildren<SpriteRenderer>()) EXPECT_TRUE(r->sprite.IsReady());
}

}  // namespace
