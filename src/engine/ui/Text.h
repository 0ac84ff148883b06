#pragma once
// A text element: a string in a font, laid out in the element's rectangle with alignment, wrapping at
// spaces, best fit (the largest size from minSize to maxSize at which it fits) and an outline.
//
//     Text: {text: "PLAY", font: cherrybomb, fontSize: 64, alignment: MiddleCenter, outlineWidth: 5,
//            outlineColor: "#1B2A49"}

#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class Text : public Graphic {
public:
    std::string text;
    std::string font = "dosis";
    /// Canvas units from one line's top to the next at lineSpacing 1 (about).
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Breaks lines at spaces to keep inside the rectangle's width.
    bool wrap = true;
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 72;
    /// Canvas units of outline around each glyph.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    float lineSpacing = 1;

    Text() { raycastTarget = false; }
    void Describe(Fields& fields) override;
    void Populate(UiMesh& mesh, const RectArea& rect) override;
    AxisSizes LayoutSizes(int axis) const override;

    void SetText(std::string value) { text = std::move(value); }
    /// The font size the text is drawn at in a rectangle of this size (best fit may have shrunk it).
    float ShownSize(glm::vec2 size) const;
    /// The text's own extent when laid out in a rectangle of this size.
    glm::vec2 TextExtent(glm::vec2 size) const;

    /// A text field's caret: a bar before the character at `index` (in characters), while shown.
    void SetCaret(int index, bool shown, Color color);
    /// Where the caret for character `index` stands, in the element's own space (its bottom and top).
    std::pair<glm::vec2, glm::vec2> CaretLine(int index, const RectArea& rect) const;

    /// A laid-out string; the geometry of one layout of this text.
    struct Glyph {
        glm::vec2 lo{0}, hi{0};  // in the element's own space
        glm::vec4 uv{0};
        const Texture* texture = nullptr;
        bool outline = false;  // the outline's copy, drawn under the glyphs
    };
    struct Shape {
        std::vector<Glyph> glyphs;
        std::vector<glm::vec2> caretStops;  // for each character, and one past the last: the baseline point
        float lineHeight = 0;
        glm::vec2 extent{0};
        float size = 0;
    };

private:
    const Shape& ShapeFor(const RectArea& rect) const;

    int caretIndex = -1;
    Color caretColor = Color::Black();

    // The last layout, kept until the text, its look or its rectangle change.
    struct Key {
        std::string text, font;
        float fontSize = 0, minSize = 0, maxSize = 0, outlineWidth = 0, lineSpacing = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = false, bestFit = false;
        RectArea rect;
        bool operator==(const Key&) const = default;
    };
    mutable Key cachedKey;
    mutable Shape cached;
    mutable bool hasCache = false;
};

}  // namespace Engine
