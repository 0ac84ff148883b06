// Cutting what opaque drawing hides: fewer fragments, the same picture.

#include <cstdlib>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Draw.h"
#include "engine/render/Gpu.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace {

constexpr int Size = 64;

class OcclusionTest : public EngineTest::RenderFixture {
protected:
    /// A quad from (x0, y0) to (x1, y1) at depth z, its corners in four colours.
    static void Quad(DrawList& l, int order, const Texture* t, glm::vec4 r, float z = 0, float tilt = 0) {
        const glm::vec3 c[4] = {{r.x, r.y, z}, {r.z, r.y, z + tilt}, {r.z, r.w, z + tilt}, {r.x, r.w, z}};
        const Vertex v[4] = {{c[0], {0, 1}, 0xFF2040C0u},
                             {c[1], {1, 1}, 0xFFC04020u},
                             {c[2], {1, 0}, 0xFF20C040u},
                             {c[3], {0, 0}, 0xFFFFFFFFu}};
        static constexpr std::uint16_t quad[6] = {0, 1, 2, 0, 2, 3};
        SortKey key;
        key.order = order;
        l.Add(key, t, v, quad);
    }
    /// Draws the list into the offscreen target: its pixels and what it cost.
    static std::vector<std::uint8_t> Draw(const DrawList& l, const glm::mat4& vp, FrameStats& stats) {
        GpuDevice& gpu = *GpuDevice::Get();
        gpu.BindOffscreen(1, Size, Size);
        gpu.Clear(Color::Black());
        gpu.Draw(l, vp, stats);
        std::vector<std::uint8_t> rgba;
        gpu.ReadPixels(Size, Size, rgba);
        return rgba;
    }
    static int LargestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            most = std::max(most, std::abs(a[i] - b[i]));
        return most;
    }
    static constexpr glm::vec2 Pixel{2.0f / Size, 2.0f / Size};
};

TEST_F(OcclusionTest, CutsWhatOpaqueBandsDrawnAfterItHideAndDrawsTheRestAsBefore) {
    REQUIRE_GL();
    // A patterned texture, so that a piece sampled wrongly shows.
    Texture pattern(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t px[4] = {static_cast<std::uint8_t>(60 * x), static_cast<std::uint8_t>(60 * y),
                                        static_cast<std::uint8_t>(255 - 50 * x), 255};
            pattern.Write(x, y, 1, 1, px, 4);
        }
    struct Case {
        const char* what;
        glm::mat4 viewProjection;
        float backZ;
    };
    const glm::mat4 perspective = glm::perspective(glm::radians(30.0f), 1.0f, 0.3f, 1000.0f) *
                                  glm::scale(glm::mat4(1), {1, 1, -1}) *
                                  glm::translate(glm::mat4(1), {0.3f, -0.2f, 10});
    const Case cases[] = {
        {"facing the camera flat", glm::mat4(1), 0},
        {"a perspective camera, the back farther", perspective, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The back fills the target. In front, over its right, an opaque band up to 0.2 of the height; over
        // its left, one up to -0.4; and a translucent band over the top that hides nothing.
        const glm::vec4 right{-0.2f, -40, 40, 0.2f}, left{-40, -40, -0.2f, -0.4f};
        auto fill = [&](DrawList& l) {
            Quad(l, 0, &pattern, {-40, -40, 40, 40}, c.backZ);
            Quad(l, 1, nullptr, right);
            l.MarkOpaque(right, 0);
            Quad(l, 1, nullptr, left);
            l.MarkOpaque(left, 0);
            Quad(l, 2, nullptr, {-40, 0.5f, 40, 40});
            l.Sort();
        };
        DrawList whole, cut;
        fill(whole);
        fill(cut);
        cut.CutHidden(c.viewProjection, Pixel);
        FrameStats wholeStats, cutStats;
        auto before = Draw(whole, c.viewProjection, wholeStats);
        auto after = Draw(cut, c.viewProjection, cutStats);
        EXPECT_LE(LargestDifference(before, after), 1);
        // The back shows only above the bands, left and right of where they meet.
        auto onTarget = [&](glm::vec2 p) {
            glm::vec4 clip = c.viewProjection * glm::vec4(p, 0, 1);
            return glm::vec2(clip) / clip.w;
        };
        const float side = onTarget({-0.2f, 0}).x, rightTop = onTarget({0, 0.2f}).y,
                    leftTop = onTarget({0, -0.4f}).y;
        const float back = ((side + 1) * (1 - leftTop) + (1 - side) * (1 - rightTop)) / 4;
        // Beside a margin of a pixel and a half kept along the three edges of the cut.
        const float margins = 3 * 1.5f * Pixel.y * 2 / 4;
        EXPECT_GE(cutStats.overdraw, wholeStats.overdraw - 1 + back - 0.005f);
        EXPECT_LE(cutStats.overdraw, wholeStats.overdraw - 1 + back + margins);
        EXPECT_EQ(cutStats.drawCalls, wholeStats.drawCalls);
    }
}

TEST_F(OcclusionTest, CutsNothingThatCannotBeCutExactly) {
    REQUIRE_GL();
    const glm::mat4 perspective = glm::perspective(glm::radians(30.0f), 1.0f, 0.3f, 1000.0f) *
                                  glm::scale(glm::mat4(1), {1, 1, -1}) *
                                  glm::translate(glm::mat4(1), {0, 0, 10});
    const glm::vec4 band{-10, -10, 10, 1};
    struct Case {
        const char* what;
        std::function<void(DrawList&)> fill;
        std::size_t commands, vertices;  // after cutting
    };
    const Case cases[] = {
        {"a cover drawn before it",
         [&](DrawList& l) {
             Quad(l, 1, nullptr, {-9, -9, 9, 9});
             Quad(l, 0, nullptr, band);
             l.MarkOpaque(band, 0);
         },
         2, 8},
        {"turned away from the camera",
         [&](DrawList& l) {
             Quad(l, 0, nullptr, {-9, -9, 9, 9}, 5, 4);
             Quad(l, 1, nullptr, band);
             l.MarkOpaque(band, 0);
         },
         2, 8},
        {"wholly hidden: gone",
         [&](DrawList& l) {
             Quad(l, 0, nullptr, {-2, -9, 2, -1});
             Quad(l, 1, nullptr, band);
             l.MarkOpaque(band, 0);
         },
         1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList l;
        c.fill(l);
        l.Sort();
        l.CutHidden(perspective, Pixel);
        EXPECT_EQ(l.Commands().size(), c.commands);
        std::size_t vertices = 0;
        for (const DrawCommand& d : l.Commands()) vertices += d.vertexCount;
        EXPECT_EQ(vertices, c.vertices);
    }
}

}  // namespace
