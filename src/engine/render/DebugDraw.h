#pragma once
// Outlines for looking at a scene: lines, rectangles and circles, drawn over the
// world by the main camera. Off unless switched on (the scripted player's `gizmos on`); while off every
// call returns at once. A shape lasts `seconds` of real time, or until the next frame drawn when 0.
// Parts of the engine that outline what they own (colliders) add a source, called each frame drawn.

#include <functional>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace Engine {

class Camera;
class DrawList;

namespace DebugDraw {

void SetEnabled(bool enabled);
bool Enabled();

void Line(glm::vec3 from, glm::vec3 to, Color color = Color::Hex(0x3CFF6E), float seconds = 0);
void Rect(glm::vec3 min, glm::vec3 max, Color color = Color::Hex(0x3CFF6E), float seconds = 0);
void Circle(glm::vec3 centre, float radius, Color color = Color::Hex(0x3CFF6E), float seconds = 0);

/// Called each frame drawn while enabled, for as long as the runtime lives.
void AddSource(std::function<void()> source);

// The frame's side.
/// Lines about 2 pixels wide for this camera.
void Collect(DrawList& out, const Camera& camera);
/// Drops the shapes whose time is up.
void EndFrame();
/// How many shapes are waiting to be drawn.
int ShapeCount();

}  // namespace DebugDraw
}  // namespace Engine
