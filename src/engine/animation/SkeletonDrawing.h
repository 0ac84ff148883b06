#pragma once
// Turning a posed skeleton into quads: one per slot that shows an attachment, back to front, all at one
// sort key (a draw list keeps the order of equal keys). SkeletonAnimation draws itself with it in the
// world; an interface canvas can draw a skeleton the same way in its own units.
//
//     SkeletonDrawSettings s;
//     s.transform = canvasFromSkeleton;   // skeleton units -> the list's units
//     s.key = key;
//     s.pixelsPerUnit = screenPixelsPerCanvasUnit;
//     DrawSkeleton(skeleton, list, s);

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Draw.h"

namespace Engine {

class Skeleton;
class SkeletonData;
class Sprite;

struct SkeletonDrawSettings {
    /// From skeleton space (the figure's units, y up) to the draw list's space.
    glm::mat4 transform{1};
    SortKey key;
    /// Multiplies the skeleton's and the slots' colours.
    Color tint = Color::White();
    /// Target pixels per unit of the list's space: the art is asked for at this density.
    float pixelsPerUnit = 100;
    const Material* material = nullptr;
    const MaterialProperties* properties = nullptr;
};

/// Adds the skeleton's visible attachments as of its last UpdateWorldTransform. Art that is not rasterised
/// yet is asked for and left out until it is.
void DrawSkeleton(const Skeleton& skeleton, DrawList& list, const SkeletonDrawSettings& settings);
/// Asks for the art of the visible attachments at the size DrawSkeleton would draw them, drawing nothing.
void RequestSkeletonArt(const Skeleton& skeleton, const SkeletonDrawSettings& settings);
/// The box around the visible attachments in skeleton space; false when nothing shows.
bool SkeletonBounds(const Skeleton& skeleton, glm::vec2& min, glm::vec2& max);
/// Every sprite the figure can show, so that its art can be made ready before it is drawn.
void ListFigureSprites(const SkeletonData& figure, std::vector<const Sprite*>& out);

}  // namespace Engine
