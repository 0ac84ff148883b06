#pragma once
// A text element: a string in a font, laid out in the element's rectangle with alignment, wrapping at
// spaces, best fit (the largest size from minSize to maxSize at which it fits) and an outline. Glyphs are
// rasterised for the pixel size the canvas shows them at.
//
//     Text: {text: PLAY, font: fonts/cherrybomb, fontSize: 64, alignment: MiddleCenter, outlineWidth: 5,
//            outlineColor: "#1B2A49"}

#include <string>
#include <utility>

#include "engine/render/Color.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class Text : public Graphic {
public:
    /// The outline's colour, read as the text is drawn.
    Color outlineColor = Color::Hex(0x1B2A49);

    Text() { raycastTarget = false; }
    void Describe(Fields& fields) override;
    void Populate(UiMesh& mesh, const RectArea& rect) override;
    AxisSizes LayoutSizes(int axis) const override;
    void RequestArt(float pixelsPerUnit) const override;

    void FieldsChanged() override { MarkSizes(); }

    // What shapes the text is set through these, which tell a layout that depends on its size.
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    const Ref<FontData>& Font() const { return font; }
    void SetFont(Ref<FontData> value);
    /// Canvas units to the em.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    TextAnchor Alignment() const { return alignment; }
    /// Breaks lines at spaces to keep inside the rectangle's width.
    bool Wraps() const { return wrap; }
    /// Shrinks to fit the rectangle, from MaxSize down to MinSize (cut at that, if it still does not fit).
    bool BestFit() const { return bestFit; }
    float MinSize() const { return minSize; }
    float MaxSize() const { return maxSize; }
    /// Canvas units of outline round each glyph.
    float OutlineWidth() const { return outlineWidth; }
    /// Times the font's own line height.
    float LineSpacing() const { return lineSpacing; }
    /// The layout in a rectangle of this size: lines, the size best fit chose, the room it takes.
    const TextLayout& LayoutIn(glm::vec2 size) const;

    /// A text field's caret: a bar before the character at `index` (in characters), while shown.
    void SetCaret(int index, bool shown, Color color);
    /// Where the caret before character `index` stands in the element's own space: its foot and top.
    std::pair<glm::vec2, glm::vec2> CaretLine(int index, const RectArea& rect) const;

private:
    TextStyle Style() const;

    std::string text;
    Ref<FontData> font;
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 72;
    float outlineWidth = 0;
    float lineSpacing = 1;

    int caretIndex = -1;
    Color caretColor = Color::Black();
    mutable float pixelsPerUnit = 1;  // screen pixels per canvas unit, from the last layout pass
    // Laid out again only when the text, its look, its box or its pixel size change: for drawing, and
    // for what it asks of a layout (unbounded, and at its width).
    mutable TextLayoutCache drawn, natural, atWidth;
};

}  // namespace Engine
