#pragma once
// The base of everything an interface draws: images, text, raw textures. A graphic fills its element's
// rectangle; its canvas places it, fades it by the groups above and clips it by the masks above.

#include "engine/render/Color.h"
#include "engine/render/Draw.h"
#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

class Graphic : public Component {
public:
    Color color = Color::White();
    /// Catches the pointer (and so blocks what lies beneath).
    bool raycastTarget = true;
    /// Drawn with this material (its shader and values); empty: the plain sprite material.
    Ref<Material> material;

    void Describe(Fields& fields) override;

    /// Adds this graphic's triangles, in its own space, for a rectangle of the element.
    virtual void Populate(UiMesh& mesh, const RectArea& rect) = 0;
    /// What the graphic asks of a layout along an axis (0 x, 1 y).
    virtual AxisSizes LayoutSizes(int axis) const;
    /// Asks for its art at this many screen pixels per canvas unit (rasterised in the background).
    virtual void RequestArt(float /*pixelsPerUnit*/) const {}
    /// A graphic that adds itself to the draw list (a skeleton) rather than through Populate's triangles:
    /// `toCanvas` maps its own space to the list's, `alpha` is what the groups above leave of it.
    virtual bool DrawsItself() const { return false; }
    virtual void DrawInto(DrawList& /*list*/, const glm::mat4& /*toCanvas*/, float /*alpha*/,
                          float /*pixelsPerUnit*/) const {}

    RectTransform& GetRectTransform() const { return *rect; }
    /// The colour drawn: the graphic's own times the tint that a button or toggle gives it.
    Color DrawColor() const { return color * tint; }
    /// A button's or toggle's state colour, multiplied in when drawing; not content.
    Color tint = Color::White();

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// What the graphic asks of a layout changed (its text, its art).
    void MarkSizes() const;
    /// Its art changed: asked for again at the next layout pass.
    void MarkArt() const;

private:
    RectTransform* rect = nullptr;  // the element's, found when enabled
};

}  // namespace Engine
