/*
 * Lays UTF-8 text out as glyph quads, lines and caret stops, and adds the quads to a draw list.
 * Layout decodes the text into items, breaks them into lines measured in ems, picks a size and
 * cuts if the style asks for it, then places the lines in the box in local units and fetches each
 * glyph's image from GlyphCache. Because lines are measured in ems, trying another size only
 * changes the width limit given to Arrange. Working memory is kept per thread and reused, and
 * TextLayoutCache skips the work while its inputs lead to the same result.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Draw.h"
#include "engine/render/text/FontFace.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/render/text/Utf8.h"

namespace Engine {

// Only the font is required, as Layout gives an empty result without one.
void TextStyle::Describe(Fields& fields) {
    fields.Required(FIELD(font));
    fields.Optional(FIELD(fontSize));
    fields.Optional(FIELD(color));
    fields.Optional(FIELD(outlineWidth));
    fields.Optional(FIELD(outlineColor));
    fields.Optional(FIELD(align));
    fields.Optional(FIELD(verticalAlign));
    fields.Optional(FIELD(lineSpacing));
    fields.Optional(FIELD(wrap));
    fields.Optional(FIELD(overflow));
    fields.Optional(FIELD(minSize));
    fields.Optional(FIELD(maxSize));
}

// Steps widen with size, so that text which grows smoothly needs few sets of images: 23 gives 24,
// 25 gives 28 and 65 gives 72. The small subtraction keeps a size that rounding left just above a
// step from jumping to the next one.
int RasterPixels(float pixels) {
    float p = std::clamp(pixels, 4.0f, 256.0f);
    float step = p <= 24 ? 2.0f : p <= 64 ? 4.0f : 8.0f;
    return static_cast<int>(std::ceil(p / step - 1e-4f) * step);
}

namespace {

constexpr float Slack = 1e-4f;  // relative: rounding must not make text that fits count as too big

struct Item {
    char32_t cp;
    // Range in the source text, in bytes. The ellipsis items carry 0, 0 and are never mapped back
    // to the text.
    std::uint32_t byte, byteEnd;
    const GlyphMetrics* metrics;
};

// A line in ems, from its pen start on its baseline.
struct Span {
    int begin = 0, end = 0;  // items drawn
    bool ellipsis = false;   // the ellipsis follows
    // Pen travel, with the ellipsis counted once the line has been measured with it.
    float advance = 0;
    bool inked = false;
    glm::vec4 ink{0};  // min x, min y, max x, max y
};

struct Arrangement {
    std::vector<Span> lines;
    bool brokeWord = false;  // a word had to be split over lines
};

struct Work {
    std::vector<Item> items;
    std::vector<Item> ellipsis;
    Arrangement arrangement;
};

// One set per thread, so repeated layouts reuse the vectors' memory. Each Layout call overwrites
// it, so nothing in it may be kept from one call to the next.
Work& Scratch() {
    static thread_local Work work;
    return work;
}

bool IsSpace(char32_t cp) { return cp == ' '; }  // tabs read as spaces; a no-break space is not one

// Walks the pen over the line's items, then over `tail` if the line ends in an ellipsis, and joins
// the ink boxes. Must be run again whenever `end` or `ellipsis` changes, since `advance` and `ink`
// are not updated otherwise.
void Measure(const std::vector<Item>& items, FontFace& face, const std::vector<Item>* tail, Span& line) {
    float pen = 0;
    unsigned prev = 0;
    line.inked = false;
    line.ink = glm::vec4(0);
    auto add = [&](const Item& item) {
        const GlyphMetrics& m = *item.metrics;
        float x = pen + (prev ? face.Kerning(prev, m.index) : 0);
        // Glyphs without ink, such as spaces, move the pen but must not stretch the ink box.
        if (m.ink.z > m.ink.x) {
            glm::vec4 g(x + m.ink.x, m.ink.y, x + m.ink.z, m.ink.w);
            line.ink = line.inked ? glm::vec4(std::min(line.ink.x, g.x), std::min(line.ink.y, g.y),
                                              std::max(line.ink.z, g.z), std::max(line.ink.w, g.w))
                                  : g;
            line.inked = true;
        }
        pen = x + m.advance;
        prev = m.index;
    };
    for (int i = line.begin; i < line.end; ++i) add(items[static_cast<std::size_t>(i)]);
    if (line.ellipsis && tail)
        for (auto& item : *tail) add(item);
    line.advance = pen;
}

/// Greedy breaking at spaces; `limit` is the line width in ems, 0 for none.
void Arrange(const std::vector<Item>& items, FontFace& face, float limit, Arrangement& out) {
    out.lines.clear();
    out.brokeWord = false;
    int n = static_cast<int>(items.size());
    int i = 0;
    bool wrapped = false;
    for (;;) {
        if (wrapped)
            while (i < n && IsSpace(items[static_cast<std::size_t>(i)].cp)) ++i;
        // One past the item count means that the text ran out. A newline as the last item sets
        // `next` to n instead, so "a\n" gets a second, empty line; empty text gets one empty line.
        int start = i, end = n, next = n + 1;
        float pen = 0;
        unsigned prev = 0;
        int lastBreak = -1;
        bool content = false;
        wrapped = false;
        for (int j = start; j < n; ++j) {
            const Item& item = items[static_cast<std::size_t>(j)];
            if (item.cp == '\n') {
                end = j;
                next = j + 1;
                break;
            }
            const GlyphMetrics& m = *item.metrics;
            float kern = prev ? face.Kerning(prev, m.index) : 0;
            if (IsSpace(item.cp)) {
                // Spaces that lead a line are no place to break, as that would leave an empty line
                // before the word.
                if (content) lastBreak = j;
            } else if (limit > 0 && pen + kern + std::max(m.advance, m.ink.z) > limit * (1 + Slack)) {
                if (lastBreak >= 0) {
                    end = lastBreak;
                    next = lastBreak + 1;
                    wrapped = true;
                    break;
                }
                // Also set for a lone glyph too wide for the line, so a best fit search rejects
                // that size too.
                out.brokeWord = true;
                if (content) {  // split the word here; a lone glyph wider than the line stays
                    end = j;
                    next = j;
                    wrapped = true;
                    break;
                }
            }
            if (!IsSpace(item.cp)) content = true;
            pen += kern + m.advance;
            prev = m.index;
        }
        Span line;
        line.begin = start;
        line.end = end;
        while (line.end > line.begin && IsSpace(items[static_cast<std::size_t>(line.end - 1)].cp)) --line.end;
        Measure(items, face, nullptr, line);
        out.lines.push_back(line);
        if (next > n) break;
        i = next;
    }
}

// The descender is negative below the baseline, and `advance` is the step from one baseline to the
// next.
struct Frame {
    float ascender, descender, advance;  // ems
};

// With an ascender of 0.8, a descender of -0.2 and an advance of 1.2, three lines take 1.0 + 2 *
// 1.2 = 3.4 ems.
float BlockHeight(const Frame& f, std::size_t lines) {
    return lines ? f.ascender - f.descender + static_cast<float>(lines - 1) * f.advance : 0;
}

// Top and bottom of the first `count` lines, ems from the block's top: line boxes and ink together.
glm::vec2 VerticalExtent(const Arrangement& a, std::size_t count, const Frame& f) {
    if (count == 0) return glm::vec2(0);
    float top = 0, bottom = -BlockHeight(f, count);
    for (std::size_t k = 0; k < count; ++k) {
        const Span& l = a.lines[k];
        if (!l.inked) continue;
        float baseline = -f.ascender - static_cast<float>(k) * f.advance;
        top = std::max(top, baseline + l.ink.w);
        bottom = std::min(bottom, baseline + l.ink.y);
    }
    return {top, bottom};
}

float LineExtent(const Span& l) {
    float left = l.inked ? std::min(0.0f, l.ink.x) : 0;
    float right = l.inked ? std::max(l.advance, l.ink.z) : l.advance;
    return right - left;
}

// Line measures are scaled by `size`, while the outline is already in local units and is added
// once for each side. A box side of 0 is not checked. With `strict`, a split word counts as not
// fitting, so that best fit shrinks the text to keep words whole.
bool Fits(const Arrangement& a, float size, glm::vec2 box, float outline, const Frame& f, bool strict) {
    if (strict && a.brokeWord) return false;
    if (box.x > 0)
        for (auto& l : a.lines)
            if (LineExtent(l) * size + 2 * outline > box.x * (1 + Slack)) return false;
    if (box.y > 0) {
        glm::vec2 v = VerticalExtent(a, a.lines.size(), f);
        if ((v.x - v.y) * size + 2 * outline > box.y * (1 + Slack)) return false;
    }
    return true;
}

// Takes items off the end until the text and ellipsis fit, dropping the spaces that would then
// stand before the ellipsis. The line is measured anew each time because the kerning against the
// ellipsis depends on the last glyph left. If no item is left the ellipsis stays, even if it is
// too wide by itself.
void CutToWidth(const std::vector<Item>& items, FontFace& face, const std::vector<Item>& tail, float limit,
                Span& l) {
    l.ellipsis = true;
    Measure(items, face, &tail, l);
    while (l.end > l.begin && LineExtent(l) > limit * (1 + Slack)) {
        --l.end;
        while (l.end > l.begin && IsSpace(items[static_cast<std::size_t>(l.end - 1)].cp)) --l.end;
        Measure(items, face, &tail, l);
    }
}

/// Drops the lines below the box and cuts lines wider than it, marking each cut with an ellipsis.
bool Truncate(const std::vector<Item>& items, FontFace& face, const std::vector<Item>& tail, float size,
              glm::vec2 box, float outline, const Frame& f, Arrangement& a) {
    bool cut = false;
    if (box.y > 0) {
        std::size_t keep = a.lines.size();
        // Lines go from the bottom up and may all go, which leaves the arrangement empty.
        while (keep > 0) {
            glm::vec2 v = VerticalExtent(a, keep, f);
            if ((v.x - v.y) * size + 2 * outline <= box.y * (1 + Slack)) break;
            --keep;
        }
        if (keep < a.lines.size()) {
            cut = true;
            a.lines.resize(keep);
            // The last line kept gets the ellipsis however short it is, as text after it is gone;
            // the loop below then measures it again and shortens it if needed.
            if (keep > 0) a.lines.back().ellipsis = true;
        }
    }
    float limit = box.x > 0 ? std::max(0.0f, box.x - 2 * outline) / size : 0;
    for (auto& l : a.lines) {
        bool tooWide = limit > 0 && LineExtent(l) > limit * (1 + Slack);
        if (tooWide) cut = true;
        if (tooWide || l.ellipsis) {
            if (limit > 0)
                CutToWidth(items, face, tail, limit, l);
            else
                Measure(items, face, &tail, l);
        }
    }
    return cut;
}

// Items point at metrics held by the face, so those must stay in place until the layout is done. A
// tab is changed to a space only in the item; its byte range still refers to the source text.
void Decode(std::string_view text, FontFace& face, std::vector<Item>& out) {
    out.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t begin = at;
        char32_t cp = Utf8::Next(text, at);
        static const GlyphMetrics control;  // takes no room and draws nothing
        if (cp == '\t') cp = ' ';
        out.push_back({cp, static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(at),
                       cp == '\n' || cp == '\r' ? &control : &face.Metrics(cp)});
    }
}

}  // namespace

TextLayout Layout(const TextStyle& style, std::string_view text, glm::vec2 box, float pixelsPerUnit) {
    TextLayout out;
    Layout(style, text, box, pixelsPerUnit, out);
    return out;
}

void Layout(const TextStyle& style, std::string_view text, glm::vec2 box, float pixelsPerUnit,
            TextLayout& out) {
    // Everything is reset first because `out` may hold an earlier layout, and the early return
    // below must leave it empty.
    out.outlines.clear();
    out.fills.clear();
    out.lines.clear();
    out.carets.clear();
    out.extent = glm::vec2(0);
    out.lineHeight = out.ascender = out.descender = 0;
    out.color = style.color;
    out.outlineColor = style.outlineColor;
    out.min = out.max = glm::vec2(0);
    out.fontSize = 0;
    out.rasterPixels = 0;
    out.fits = true;
    out.truncated = false;
    box = glm::max(box, glm::vec2(0));
    FontData* data = style.font.Get();
    if (!data || style.fontSize <= 0) return;
    FontFace& face = data->Face();

    Work& work = Scratch();
    Decode(text, face, work.items);
    work.ellipsis.clear();
    // Fonts without the ellipsis character get three full stops instead.
    if (face.Has(0x2026)) {
        work.ellipsis.push_back({0x2026, 0, 0, &face.Metrics(0x2026)});
    } else {
        for (int i = 0; i < 3; ++i) work.ellipsis.push_back({'.', 0, 0, &face.Metrics('.')});
    }

    const Frame frame{face.Ascender(), face.Descender(),
                      face.LineHeight() * std::max(0.0f, style.lineSpacing)};
    const float outline = std::max(0.0f, style.outlineWidth);
    Arrangement& arr = work.arrangement;
    auto arrange = [&](float size) {
        // The limit is the width left between the outlines, in ems: a box of 400 with an outline
        // of 2 at size 40 gives 396 / 40 = 9.9.
        float limit = style.wrap && box.x > 0 ? std::max(0.0f, box.x - 2 * outline) / size : 0;
        Arrange(work.items, face, limit, arr);
    };

    float size = style.fontSize;
    bool cut = false;
    if (style.overflow == TextOverflow::BestFit) {
        float hi = style.maxSize > 0 ? style.maxSize : style.fontSize;
        float lo = std::min(hi, style.minSize > 0 ? style.minSize : hi / 4);
        auto fitsAt = [&](float s) {
            arrange(s);
            return Fits(arr, s, box, outline, frame, true);
        };
        // The largest size is tried first, so text that fits there costs one arrangement.
        if (fitsAt(hi)) {
            size = hi;
        } else if (!fitsAt(lo)) {
            size = lo;
            // The lines are still those of the trial at `lo`, which Truncate needs. It may return
            // false, when a split word was the only thing that did not fit.
            cut = Truncate(work.items, face, work.ellipsis, size, box, outline, frame, arr);
        } else {
            // `good` has always been tried and found to fit, and `bad` to fail. The search stops
            // once they are within 0.2% of `hi`: from 10 and 40 the gap falls to 0.08 or less
            // after 9 halvings.
            float good = lo, bad = hi;
            for (int i = 0; i < 12 && bad - good > hi * 0.002f; ++i) {
                float mid = (good + bad) / 2;
                (fitsAt(mid) ? good : bad) = mid;
            }
            size = good;
            // The last size tried may have been one that failed, so the lines are made again for
            // the size chosen.
            arrange(size);
        }
    } else {
        arrange(size);
        if (style.overflow == TextOverflow::Truncate)
            cut = Truncate(work.items, face, work.ellipsis, size, box, outline, frame, arr);
    }
    out.fontSize = size;
    out.truncated = cut;

    // Placement: the block of lines at its anchor, then moved back inside the box if its ink (the
    // outline, a glyph's overhang) would stick out on one side while there is room on the other.
    const float ax = style.align == TextAlign::Left ? 0.0f : style.align == TextAlign::Center ? 0.5f : 1.0f;
    const float anchorX = box.x * ax;
    const std::size_t n = arr.lines.size();
    const float blockHeight = BlockHeight(frame, n) * size;
    // In a box of height 0, Top hangs the block below 0, Middle centres it on 0 and Bottom stands
    // it on 0.
    float blockTop = style.verticalAlign == TextVerticalAlign::Top      ? box.y
                     : style.verticalAlign == TextVerticalAlign::Middle ? box.y / 2 + blockHeight / 2
                                                                        : blockHeight;
    if (box.y > 0 && n > 0) {
        glm::vec2 v = VerticalExtent(arr, n, frame) * size + glm::vec2(outline, -outline);
        float top = blockTop + v.x, bottom = blockTop + v.y;
        // Ink taller than the box is left at its anchor, as moving it would only change which side
        // sticks out. Otherwise, with a box of 100 and ink from 20 to 103, the block moves down by
        // 3.
        if (top - bottom <= box.y * (1 + Slack))
            blockTop += std::min(0.0f, box.y - top) + std::max(0.0f, -bottom);
    }

    const int pixels = RasterPixels(size * std::max(pixelsPerUnit, 1e-3f));
    // Glyphs are rasterised at the stepped size and scaled to the exact one. Size 10 at 2.3 pixels
    // per unit asks for 23, gets 24, and each glyph pixel then covers 10 / 24 of a unit.
    const float scale = size / static_cast<float>(pixels);  // local units per glyph pixel
    const float outlinePixels = outline / scale;
    out.rasterPixels = pixels;
    GlyphCache& cache = GlyphCache::Get();
    bool inked = false;
    glm::vec2 inkMin(0), inkMax(0);

    for (std::size_t k = 0; k < n; ++k) {
        const Span& l = arr.lines[k];
        float left = anchorX - l.advance * size * ax;
        float baseline = blockTop - (frame.ascender + static_cast<float>(k) * frame.advance) * size;
        if (l.inked) {
            float inkLeft = left + l.ink.x * size - outline, inkRight = left + l.ink.z * size + outline;
            if (box.x > 0 && inkRight - inkLeft <= box.x * (1 + Slack)) {
                // Each line is moved by itself, so one with a wide overhang may leave the
                // alignment of the others.
                float shift = std::max(0.0f, -inkLeft) + std::min(0.0f, box.x - inkRight);
                left += shift;
                inkLeft += shift;
                inkRight += shift;
            }
            glm::vec2 lo(inkLeft, baseline + l.ink.y * size - outline),
                hi(inkRight, baseline + l.ink.w * size + outline);
            inkMin = inked ? glm::min(inkMin, lo) : lo;
            inkMax = inked ? glm::max(inkMax, hi) : hi;
            inked = true;
        }
        TextLine line;
        // An empty line at the end of the text has no item to take its offset from, so it starts
        // at the text's length.
        line.begin = l.begin < static_cast<int>(work.items.size())
                         ? work.items[static_cast<std::size_t>(l.begin)].byte
                         : text.size();
        line.end = l.end > l.begin ? work.items[static_cast<std::size_t>(l.end - 1)].byteEnd : line.begin;
        line.left = left;
        line.width = l.advance * size;
        line.baseline = baseline;
        out.lines.push_back(line);

        float pen = left;
        unsigned prev = 0;
        // Follows the same kerning and advances as Measure, but in local units, so the quads end
        // where the line's measured width says.
        auto place = [&](const Item& item) {
            const GlyphMetrics& m = *item.metrics;
            float x = pen + (prev ? face.Kerning(prev, m.index) : 0) * size;
            pen = x + m.advance * size;
            prev = m.index;
            if (m.ink.z <= m.ink.x) return;
            auto quad = [&](const GlyphImage& image, std::vector<GlyphQuad>& into) {
                if (!image.page) return;
                GlyphQuad q;
                q.min = glm::vec2(x, baseline) + image.offset * scale;
                q.max = q.min + image.size * scale;
                q.uv = image.uv;
                q.texture = image.page;
                into.push_back(q);
            };
            if (outline > 0) quad(cache.Image(face, m.index, pixels, outlinePixels), out.outlines);
            quad(cache.Image(face, m.index, pixels, 0), out.fills);
        };
        for (int i = l.begin; i < l.end; ++i) place(work.items[static_cast<std::size_t>(i)]);
        if (l.ellipsis)
            for (auto& item : work.ellipsis) place(item);

        // Caret stops for this line and what trails it up to the next one (spaces, the newline); past a
        // cut, every stop stands where the shown text ends.
        const int stop = k + 1 < n ? arr.lines[k + 1].begin : static_cast<int>(work.items.size());
        pen = left;
        prev = 0;
        for (int i = l.begin; i < stop; ++i) {
            const GlyphMetrics& m = *work.items[static_cast<std::size_t>(i)].metrics;
            // After a cut the pen stands still at the end of the drawn text, before the ellipsis.
            bool shown = i < l.end || !l.ellipsis;
            if (shown) pen += (prev ? face.Kerning(prev, m.index) : 0) * size;
            out.carets.emplace_back(pen, baseline);
            if (shown) {
                pen += m.advance * size;
                prev = m.index;
            }
        }
        if (k + 1 == n) out.carets.emplace_back(pen, baseline);
        out.extent.x = std::max(out.extent.x, l.advance * size);
    }
    // With each line cut away, every stop is put where the first baseline would have been, keeping
    // one for each item and one after the last.
    if (n == 0)
        out.carets.assign(work.items.size() + 1, glm::vec2(anchorX, blockTop - frame.ascender * size));
    out.extent.y = blockHeight;
    out.lineHeight = frame.advance * size;
    out.ascender = frame.ascender * size;
    out.descender = frame.descender * size;
    if (inked) {
        out.min = inkMin;
        out.max = inkMax;
        float ex = box.x * Slack + 1e-5f, ey = box.y * Slack + 1e-5f;
        // Tested on the ink after placement, so text that was cut to fit still counts as fitting;
        // `truncated` tells the two apart. Without ink, `fits` stays true.
        out.fits = (box.x <= 0 || (inkMin.x >= -ex && inkMax.x <= box.x + ex)) &&
                   (box.y <= 0 || (inkMin.y >= -ey && inkMax.y <= box.y + ey));
    }
}

void EmitQuads(const TextLayout& layout, DrawList& list, const SortKey& key, const glm::mat4& toTarget,
               Color tint, const Material* material, const MaterialProperties* properties) {
    static thread_local std::vector<Vertex> vertices;
    static thread_local std::vector<std::uint16_t> indices;
    auto emit = [&](const std::vector<GlyphQuad>& quads, Color color) {
        Color c = color * tint;
        // Fully transparent text adds nothing to the list.
        if (c.a <= 0) return;
        std::uint32_t packed = c.ToPremultipliedRGBA8();
        std::size_t i = 0;
        while (i < quads.size()) {
            const Texture* texture = quads[i].texture;
            vertices.clear();
            indices.clear();
            // A batch is a run of quads on one texture, closed early while 16-bit indices can
            // still reach each vertex: at most 16383 quads, or 65532 vertices. The first quad of a
            // batch always passes, so the outer loop moves on.
            for (; i < quads.size() && quads[i].texture == texture && vertices.size() + 4 <= 0xFFFF; ++i) {
                const GlyphQuad& q = quads[i];
                auto base = static_cast<std::uint16_t>(vertices.size());
                auto at = [&](float x, float y) { return glm::vec3(toTarget * glm::vec4(x, y, 0, 1)); };
                // Corners from the lower left, anticlockwise; v counts down from the page's top row.
                vertices.push_back({at(q.min.x, q.min.y), {q.uv.x, q.uv.w}, packed});
                vertices.push_back({at(q.max.x, q.min.y), {q.uv.z, q.uv.w}, packed});
                vertices.push_back({at(q.max.x, q.max.y), {q.uv.z, q.uv.y}, packed});
                vertices.push_back({at(q.min.x, q.max.y), {q.uv.x, q.uv.y}, packed});
                for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(base + k));
            }
            // The buffers are cleared for the next batch, so the list must not rely on their
            // contents after this call.
            list.Add(key, texture, vertices, indices, material, properties);
        }
    };
    emit(layout.outlines, layout.outlineColor);
    emit(layout.fills, layout.color);
}

// The returned layout is overwritten by the next call that lays out again.
const TextLayout& TextLayoutCache::Get(const TextStyle& s, std::string_view t, glm::vec2 b,
                                       float pixelsPerUnit) {
    bool same =
        valid && s == style && t == text && b == box &&
        (layout.fontSize <= 0 || RasterPixels(layout.fontSize * pixelsPerUnit) == layout.rasterPixels);
    if (same) return layout;
    style = s;
    text.assign(t);
    box = b;
    Layout(style, text, box, pixelsPerUnit, layout);
    valid = true;
    ++builds;
    return layout;
}

}  // namespace Engine
