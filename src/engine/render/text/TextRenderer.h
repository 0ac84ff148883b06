#pragma once
// Text drawn in the world: a floating "+3", a label on a sign. Sizes are world units; the text sits in a
// box centred on the object (a box side of 0 is unbounded), and is laid out again only when something
// about it changes.
//
//     TextRenderer: {text: "+3", font: fonts/dosis-extrabold, fontSize: 0.8, color: "#FFD84A",
//                    outlineWidth: 0.08, sortingOrder: 40}

#include <string>

#include "engine/render/Draw.h"
#include "engine/render/text/TextLayout.h"

namespace Engine {

class TextRenderer : public Renderer {
public:
    std::string text;
    TextStyle style;
    glm::vec2 box{0};  // world units, centred on the object

    void Describe(Fields& fields) override;
    void Collect(DrawList& list, const Camera& camera) override;
    std::pair<glm::vec3, glm::vec3> Bounds() const override;

    /// The layout as last drawn (or as it would be drawn), in the object's local units with the box's
    /// centre at the origin.
    const TextLayout& CurrentLayout() const;
    /// How often it has been laid out: once per change, not once per frame.
    std::uint64_t LayoutBuilds() const { return cache.Builds(); }

private:
    float PixelsPerUnit(const Camera& camera) const;

    mutable TextLayoutCache cache;
    mutable float pixelsPerUnit = 64;  // screen pixels per local unit where it was last drawn
    bool drawn = false;
};

}  // namespace Engine
