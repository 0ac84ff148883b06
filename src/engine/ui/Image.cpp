#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

REGISTER_COMPONENT(Image, "Engine.Image");

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional(FIELD(type));
    fields.Optional(FIELD(preserveAspect));
    fields.Optional(FIELD(fillCenter));
    fields.Optional(FIELD(fillMethod));
    fields.Optional(FIELD(fillOrigin));
    fields.Optional(FIELD(fillClockwise));
    fields.Optional(FIELD(fillAmount));
}

void Image::Populate(UiMesh& mesh, const RectArea& rect) {
    Build(mesh, rect, Frame(), DrawColor().ToPremultipliedRGBA8());
}

AxisSizes Image::LayoutSizes(int axis) const {
    SpriteFrame f = Frame();
    AxisSizes s;
    if (type == ImageType::Sliced || type == ImageType::Tiled)
        s.min = axis == 0 ? f.border.x + f.border.z : f.border.y + f.border.w;
    s.preferred = f.size[axis];
    return s;
}

RectArea Image::AspectFitted(const RectArea& rect, glm::vec2 art) const {
    if (!preserveAspect || art.x <= 0 || art.y <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return rect;
    RectArea r = rect;
    float artRatio = art.x / art.y, rectRatio = rect.size.x / rect.size.y;
    glm::vec2 pivot = GetRectTransform().pivot;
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
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    switch (type) {
        case ImageType::Simple: {
            RectArea r = AspectFitted(rect, frame.size);
            mesh.AddRect(frame.texture, r.min, r.Max(), frame.uv, color);
            break;
        }
        case ImageType::Sliced: BuildSliced(mesh, rect, frame, color); break;
        case ImageType::Tiled: BuildTiled(mesh, rect, frame, color); break;
        case ImageType::Filled: BuildFilled(mesh, AspectFitted(rect, frame.size), frame, color); break;
    }
}

void Image::BuildSliced(UiMesh& mesh, const RectArea& rect, const SpriteFrame& f, std::uint32_t color) const {
    glm::vec4 b = f.border;
    if (f.size.x <= 0 || f.size.y <= 0 || b == glm::vec4(0)) {
        mesh.AddRect(f.texture, rect.min, rect.Max(), f.uv, color);
        return;
    }
    // Borders wider than the rectangle shrink together, keeping their proportions.
    glm::vec2 total(b.x + b.z, b.y + b.w);
    for (int axis = 0; axis < 2; ++axis)
        if (total[axis] > rect.size[axis] && total[axis] > 0) {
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
    glm::vec2 uvSize(f.uv.z - f.uv.x, f.uv.w - f.uv.y);
    float us[4] = {f.uv.x, f.uv.x + f.border.x / f.size.x * uvSize.x, f.uv.z - f.border.z / f.size.x * uvSize.x, f.uv.z};
    float vs[4] = {f.uv.y, f.uv.y + f.border.y / f.size.y * uvSize.y, f.uv.w - f.border.w / f.size.y * uvSize.y, f.uv.w};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            mesh.AddRect(f.texture, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y], us[x + 1], vs[y + 1]}, color);
        }
}

void Image::BuildTiled(UiMesh& mesh, const RectArea& rect, const SpriteFrame& f, std::uint32_t color) const {
    if (f.size.x <= 0 || f.size.y <= 0) {
        mesh.AddRect(f.texture, rect.min, rect.Max(), f.uv, color);
        return;
    }
    // At most a few thousand tiles: a tiny tile over a big rectangle is stretched instead.
    glm::vec2 tile = f.size;
    glm::vec2 count = glm::ceil(rect.size / tile);
    if (count.x * count.y > 4096) tile = rect.size / glm::min(count, glm::vec2(64));
    glm::vec2 uvSize(f.uv.z - f.uv.x, f.uv.w - f.uv.y);
    for (float y = rect.min.y; y < rect.Max().y - 0.001f; y += tile.y)
        for (float x = rect.min.x; x < rect.Max().x - 0.001f; x += tile.x) {
            glm::vec2 hi = glm::min(glm::vec2(x, y) + tile, rect.Max());
            glm::vec2 part = (hi - glm::vec2(x, y)) / tile;  // the last tile of a row shows part of the art
            mesh.AddRect(f.texture, {x, y}, hi, {f.uv.x, f.uv.y, f.uv.x + uvSize.x * part.x, f.uv.y + uvSize.y * part.y},
                         color);
        }
}

void Image::BuildFilled(UiMesh& mesh, const RectArea& rect, const SpriteFrame& f, std::uint32_t color) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    glm::vec2 lo = rect.min, hi = rect.Max();
    glm::vec4 uv = f.uv;
    if (fillMethod != FillMethod::Radial360) {
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        // Right or Top fill from the far end.
        bool fromFar = fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top;
        float span = hi[axis] - lo[axis];
        float uvLo = axis == 0 ? uv.x : uv.y, uvHi = axis == 0 ? uv.z : uv.w;
        if (fromFar) {
            lo[axis] = hi[axis] - span * amount;
            uvLo = uvHi - (uvHi - uvLo) * amount;
        } else {
            hi[axis] = lo[axis] + span * amount;
            uvHi = uvLo + (uvHi - uvLo) * amount;
        }
        if (axis == 0) {
            uv.x = uvLo;
            uv.z = uvHi;
        } else {
            uv.y = uvLo;
            uv.w = uvHi;
        }
        mesh.AddRect(f.texture, lo, hi, uv, color);
        return;
    }
    if (amount >= 1) {
        mesh.AddRect(f.texture, lo, hi, uv, color);
        return;
    }
    // A pie from the middle: from the origin's edge, round by the amount, along the rectangle's edge.
    glm::vec2 centre = rect.Center(), half = rect.size * 0.5f;
    float start = 0;
    switch (fillOrigin) {
        case FillOrigin::Bottom: start = -90; break;
        case FillOrigin::Right: start = 0; break;
        case FillOrigin::Top: start = 90; break;
        case FillOrigin::Left: start = 180; break;
    }
    float sweep = 360 * amount * (fillClockwise ? -1.0f : 1.0f);
    auto edge = [&](float degrees) {
        float r = glm::radians(degrees);
        glm::vec2 d(std::cos(r), std::sin(r));
        float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f,
                           std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f);
        return centre + d * t;
    };
    auto toUv = [&](glm::vec2 p) {
        glm::vec2 t = (p - lo) / rect.size;
        return glm::vec2(uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y);
    };
    std::vector<glm::vec2> points{centre, edge(start)};
    // The corners passed on the way, in the sweep's direction.
    float cornerAngles[4] = {glm::degrees(std::atan2(half.y, half.x)), glm::degrees(std::atan2(half.y, -half.x)),
                             glm::degrees(std::atan2(-half.y, -half.x)), glm::degrees(std::atan2(-half.y, half.x))};
    std::vector<float> passed;
    for (float c : cornerAngles) {
        float rel = std::fmod(c - start + 720.0f, 360.0f);  // 0..360 counter-clockwise from the start
        if (sweep < 0) rel = rel == 0 ? 0 : 360 - rel;    // 0..360 clockwise
        if (rel > 0 && rel < std::abs(sweep)) passed.push_back(rel);
    }
    std::sort(passed.begin(), passed.end());
    for (float rel : passed) points.push_back(edge(start + (sweep < 0 ? -rel : rel)));
    points.push_back(edge(start + sweep));
    std::vector<glm::vec2> uvs;
    for (auto& p : points) uvs.push_back(toUv(p));
    mesh.AddFan(f.texture, points, uvs, color);
}

}  // namespace Engine
