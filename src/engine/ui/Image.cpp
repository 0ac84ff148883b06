/*
 * Turns a sprite into triangles for an element's rectangle: stretched, sliced by its borders,
 * tiled, or partly filled. Frame gathers the sprite's size, borders, texture and atlas rectangle;
 * Populate hands them with the drawn colour to Build, which picks the builder for the type. The
 * builders work in fractions of the whole art, from its lower left, and AddPart and UvMap turn
 * these into positions and atlas coordinates, allowing for trimmed margins. The setters mark sizes
 * or art as changed so that the element is laid out and its art requested again.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

REGISTER_COMPONENT(Image, "Engine.Image");

namespace {

/// From a point of the art (0..1 from its lower left) to the atlas: the rasterised part may be trimmed,
/// and v runs from the top.
struct UvMap {
    // `uv` holds left, top, right, bottom in the atlas; `trim` holds left, bottom, right, top of
    // the rasterised part as fractions of the whole art.
    glm::vec4 uv, trim;
    // Rescales the fraction to the rasterised part and clamps it there: with a trim from 0.25 to
    // 0.75, 0.5 lands in the middle and 0.1 on the left edge. The tiny lower bound avoids a
    // division by zero for an empty trim.
    glm::vec2 At(glm::vec2 f) const {
        glm::vec2 t =
            glm::clamp((f - glm::vec2(trim.x, trim.y)) /
                           glm::max(glm::vec2(trim.z, trim.w) - glm::vec2(trim.x, trim.y), glm::vec2(1e-6f)),
                       glm::vec2(0), glm::vec2(1));
        return {uv.x + (uv.z - uv.x) * t.x, uv.w - (uv.w - uv.y) * t.y};
    }
    /// The uv rectangle of the part of the art between two points (lower left, upper right).
    glm::vec4 Rect(glm::vec2 f0, glm::vec2 f1) const {
        glm::vec2 a = At(f0), b = At(f1);
        // The upper point's v comes first, which gives the same left, top, right, bottom order as
        // `uv`.
        return {a.x, b.y, b.x, a.y};
    }
};

/// Draws the part of the art from f0 to f1 (fractions) over lo..hi, leaving out what was trimmed away.
void AddPart(UiMesh& mesh, const SpriteFrame& f, const UvMap& map, glm::vec2 lo, glm::vec2 hi, glm::vec2 f0,
             glm::vec2 f1, std::uint32_t color) {
    // The wanted part is cut to the rasterised one, and the target rectangle shrinks in
    // proportion. Whole art over x 0..200 with a trim of 0.25..0.75 is drawn over 50..150, so the
    // visible pixels stay where the untrimmed art would have them.
    glm::vec2 g0 = glm::max(f0, glm::vec2(f.trim.x, f.trim.y)),
              g1 = glm::min(f1, glm::vec2(f.trim.z, f.trim.w));
    if (g1.x <= g0.x || g1.y <= g0.y) return;
    glm::vec2 span = glm::max(f1 - f0, glm::vec2(1e-6f));
    glm::vec2 a = lo + (hi - lo) * (g0 - f0) / span, b = lo + (hi - lo) * (g1 - f0) / span;
    mesh.AddRect(f.texture, a, b, map.Rect(g0, g1), color);
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional(FIELD(sprite));
    fields.Optional(FIELD(type));
    fields.Optional(FIELD(preserveAspect));
    fields.Optional(FIELD(fillCenter));
    fields.Optional(FIELD(fillMethod));
    fields.Optional(FIELD(fillOrigin));
    fields.Optional(FIELD(fillClockwise));
    fields.Optional(FIELD(fillAmount));
}

void Image::FieldsChanged() {
    MarkSizes();
    MarkArt();
}

void Image::SetSprite(Sprite value) {
    if (value == sprite) return;
    sprite = value;
    MarkSizes();
    MarkArt();
}

// The art stays the same, so only sizes are marked: the borders count towards the minimum size for
// some types and not for others.
void Image::SetType(ImageType value) {
    if (value == type) return;
    type = value;
    MarkSizes();
}

SpriteFrame Image::Frame() const {
    SpriteFrame f;
    if (!sprite.IsSet()) return f;
    glm::vec2 world = sprite.Size();
    f.size = world * 100.0f;  // interface art: one art unit a canvas unit
    f.border = sprite.Border();
    f.texture = sprite.CurrentTexture();
    f.uv = sprite.UvRect();
    if (world.x > 0 && world.y > 0) {
        glm::vec4 r = sprite.LocalRect();
        // LocalRect is measured from the pivot, so the full sprite's lower left corner is at minus
        // pivot times size. For a sprite 2 wide with its pivot at 0.5 that is -1, and a left edge
        // at -0.5 becomes a trim of 0.25.
        glm::vec2 lo = -sprite.Pivot() * world;
        f.trim = {(r.x - lo.x) / world.x, (r.y - lo.y) / world.y, (r.z - lo.x) / world.x,
                  (r.w - lo.y) / world.y};
    }
    return f;
}

void Image::RequestArt(float pixelsPerUnit) const {
    // The inverse of the scale in Frame: 2 pixels per canvas unit become 200 per world unit.
    if (sprite.IsSet()) sprite.Request(pixelsPerUnit * 100.0f);  // per world unit: a hundred art units
}

void Image::Populate(UiMesh& mesh, const RectArea& rect) {
    SpriteFrame f = Frame();
    // Only a sprite still waiting for its texture is held back; an image with no sprite set goes
    // on to Build.
    if (sprite.IsSet() && !f.texture) return;  // the art is not rasterised yet: nothing in its place
    Build(mesh, rect, f, DrawColor().ToPremultipliedRGBA8());
}

AxisSizes Image::LayoutSizes(int axis) const {
    SpriteFrame f = Frame();
    AxisSizes s;
    // Below the sum of its borders a sliced image would have to squeeze its corners, so that sum
    // is the minimum. Borders are ordered left, bottom, right, top.
    if (type == ImageType::Sliced || type == ImageType::Tiled)
        s.min = axis == 0 ? f.border.x + f.border.z : f.border.y + f.border.w;
    s.preferred = f.size[axis];
    return s;
}

// Shrinks one side to the art's proportions and shares out the spare room by the pivot. Art of 200
// by 100 in a 100 by 100 rectangle becomes 50 high, and a pivot of 0.5 moves it up by 25. Without
// usable sizes the rectangle comes back unchanged.
RectArea Image::AspectFitted(const RectArea& rect, glm::vec2 art) const {
    if (!preserveAspect || art.x <= 0 || art.y <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return rect;
    RectArea r = rect;
    float artRatio = art.x / art.y, rectRatio = rect.size.x / rect.size.y;
    glm::vec2 pivot = GetRectTransform().Pivot();
    if (artRatio > rectRatio) {
        float h = r.size.x / artRatio;
        r.min.y += (r.size.y - h) * pivot.y;
        r.size.y = h;
    } else {
        float w = r.size.y * artRatio;
        r.min.x += (r.size.x - w) * pivot.x;
        r.size.x = w;
    }
    return r;
}

void Image::Build(UiMesh& mesh, const RectArea& rect, const SpriteFrame& frame, std::uint32_t color) const {
    // The builders divide by the rectangle's size or its parts, so empty rectangles stop here.
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    switch (type) {
        case ImageType::Simple: {
            RectArea r = AspectFitted(rect, frame.size);
            AddPart(mesh, frame, {frame.uv, frame.trim}, r.min, r.Max(), glm::vec2(0), glm::vec2(1), color);
            break;
        }
        case ImageType::Sliced:
            BuildSliced(mesh, rect, frame, color);
            break;
        case ImageType::Tiled:
            BuildTiled(mesh, rect, frame, color);
            break;
        case ImageType::Filled:
            BuildFilled(mesh, AspectFitted(rect, frame.size), frame, color);
            break;
    }
}

void Image::BuildSliced(UiMesh& mesh, const RectArea& rect, const SpriteFrame& f, std::uint32_t color) const {
    UvMap map{f.uv, f.trim};
    glm::vec4 b = f.border;
    if (f.size.x <= 0 || f.size.y <= 0 || b == glm::vec4(0)) {
        AddPart(mesh, f, map, rect.min, rect.Max(), glm::vec2(0), glm::vec2(1), color);
        return;
    }
    // Borders wider than the rectangle shrink together, keeping their proportions.
    glm::vec2 total(b.x + b.z, b.y + b.w);
    for (int axis = 0; axis < 2; ++axis)
        if (total[axis] > rect.size[axis] && total[axis] > 0) {
            // Each axis shrinks on its own: borders of 30 and 30 in a width of 40 are scaled by
            // 2/3 to 20 each, which leaves the middle column empty.
            float k = rect.size[axis] / total[axis];
            if (axis == 0) {
                b.x *= k;
                b.z *= k;
            } else {
                b.y *= k;
                b.w *= k;
            }
        }
    float xs[4] = {rect.min.x, rect.min.x + b.x, rect.Max().x - b.z, rect.Max().x};
    float ys[4] = {rect.min.y, rect.min.y + b.y, rect.Max().y - b.w, rect.Max().y};
    // Where the slices lie in the art.
    float fx[4] = {0, f.border.x / f.size.x, 1 - f.border.z / f.size.x, 1};
    // Uses the sprite's own borders, not the shrunk ones, so a shrunk corner still shows its whole
    // piece of art.
    float fy[4] = {0, f.border.y / f.size.y, 1 - f.border.w / f.size.y, 1};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            // A missing border, or a middle squeezed to nothing, gives a slice with no area.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            AddPart(mesh, f, map, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {fx[x], fy[y]},
                    {fx[x + 1], fy[y + 1]}, color);
        }
}

void Image::BuildTiled(UiMesh& mesh, const RectArea& rect, const SpriteFrame& f, std::uint32_t color) const {
    UvMap map{f.uv, f.trim};
    if (f.size.x <= 0 || f.size.y <= 0) {
        AddPart(mesh, f, map, rect.min, rect.Max(), glm::vec2(0), glm::vec2(1), color);
        return;
    }
    // At most a few thousand tiles: a tiny tile over a big rectangle is drawn larger instead.
    glm::vec2 tile = f.size;
    glm::vec2 count = glm::ceil(rect.size / tile);
    // Each axis is held to 64 tiles, and 64 by 64 is the limit of 4096. A 4 by 4 tile over 1000 by
    // 1000 would need 250 by 250, so it grows to 15.625 a side.
    if (count.x * count.y > 4096) tile = rect.size / glm::min(count, glm::vec2(64));
    // The small margin stops rounding in the repeated additions from starting one more, hair-thin
    // tile at the far edge.
    for (float y = rect.min.y; y < rect.Max().y - 0.001f; y += tile.y)
        for (float x = rect.min.x; x < rect.Max().x - 0.001f; x += tile.x) {
            glm::vec2 lo(x, y);
            glm::vec2 hi = glm::min(lo + tile, rect.Max());
            // With tiles of 100 over a width of 250, the third is 50 wide and shows the left half
            // of the art.
            glm::vec2 part = (hi - lo) / tile;  // the last tile of a row shows part of the art
            AddPart(mesh, f, map, lo, hi, glm::vec2(0), part, color);
        }
}

void Image::BuildFilled(UiMesh& mesh, const RectArea& rect, const SpriteFrame& f, std::uint32_t color) const {
    UvMap map{f.uv, f.trim};
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    glm::vec2 lo = rect.min, hi = rect.Max();
    // A full circle covers the whole rectangle, so it takes this path too and needs no fan.
    if (fillMethod != FillMethod::Radial360 || amount >= 1) {
        glm::vec2 f0(0), f1(1);
        if (fillMethod != FillMethod::Radial360) {
            int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
            // Right or Top fill from the far end.
            if (fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top)
                f0[axis] = 1 - amount;
            else
                f1[axis] = amount;
        }
        // The same fractions cut both the rectangle and the art, so the image is uncovered rather
        // than squashed: a quarter filled from the right shows 0.75..1 of the art in the last
        // quarter of the width.
        AddPart(mesh, f, map, lo + (hi - lo) * f0, lo + (hi - lo) * f1, f0, f1, color);
        return;
    }
    // A pie from the middle: from the origin's edge, round by the amount, along the rectangle's edge.
    glm::vec2 centre = rect.Center(), half = rect.size * 0.5f;
    // Angles are in degrees, counter-clockwise from the right with y upwards; a clockwise fill
    // therefore has a negative sweep.
    float start = 0;
    switch (fillOrigin) {
        case FillOrigin::Bottom:
            start = -90;
            break;
        case FillOrigin::Right:
            start = 0;
            break;
        case FillOrigin::Top:
            start = 90;
            break;
        case FillOrigin::Left:
            start = 180;
            break;
    }
    float sweep = 360 * amount * (fillClockwise ? -1.0f : 1.0f);
    // Follows a ray from the centre to the rectangle's edge: the nearer of the vertical and
    // horizontal sides ends it. A ray almost parallel to a side gets a huge distance, so the other
    // side decides.
    auto edge = [&](float degrees) {
        float r = glm::radians(degrees);
        glm::vec2 d(std::cos(r), std::sin(r));
        float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f,
                           std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f);
        return centre + d * t;
    };
    // The fan's outline runs between these points in straight lines, so without the corners it
    // would cut across them.
    std::vector<glm::vec2> points{centre, edge(start)};
    // The corners passed on the way, in the sweep's direction.
    float cornerAngles[4] = {
        glm::degrees(std::atan2(half.y, half.x)), glm::degrees(std::atan2(half.y, -half.x)),
        glm::degrees(std::atan2(-half.y, -half.x)), glm::degrees(std::atan2(-half.y, half.x))};
    std::vector<float> passed;
    for (float c : cornerAngles) {
        // Adding 720 keeps the value positive, since fmod keeps the sign of its input. In a square
        // filled clockwise from the top by half, start is 90 and sweep -180: the corner at 45
        // gives 315, turned into 45, and the one at -45 gives 135. Both are passed; the two left
        // corners, at 225 and 315, are not.
        float rel = std::fmod(c - start + 720.0f, 360.0f);  // 0..360 counter-clockwise from the start
        if (sweep < 0) rel = rel == 0 ? 0 : 360 - rel;      // 0..360 clockwise
        if (rel > 0 && rel < std::abs(sweep)) passed.push_back(rel);
    }
    // The corners were found in a fixed order, but the outline has to meet them in the order of
    // the sweep or the fan would fold over itself.
    std::sort(passed.begin(), passed.end());
    for (float rel : passed) points.push_back(edge(start + (sweep < 0 ? -rel : rel)));
    points.push_back(edge(start + sweep));
    std::vector<glm::vec2> uvs;
    // Each point's place in the rectangle is also its fraction of the art, so the pie reveals the
    // picture without bending it.
    for (auto& p : points) uvs.push_back(map.At((p - lo) / rect.size));
    mesh.AddFan(f.texture, points, uvs, color);
}

}  // namespace Engine
