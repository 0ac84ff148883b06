/*
 * Converts between world, viewport and screen points, builds the view and projection matrices, and
 * tests boxes against the view. HalfHeightAt is the common base: the point conversions, the pixel
 * density and the box test take their vertical extent from it, and widths follow through Aspect.
 * Screen conversions pass through viewport space, scaled by TargetSize. Cameras enter the list in
 * Graphics while enabled, and Main searches that list.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Runtime.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

REGISTER_COMPONENT(Camera, "Engine.Camera");

namespace {
// Positive degrees turn counter-clockwise: (1, 0) by 90 becomes (0, 1).
glm::vec2 Rotate(glm::vec2 v, float degrees) {
    if (degrees == 0) return v;
    float r = glm::radians(degrees);
    float c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
}  // namespace

void Camera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(projection));
    fields.Optional(FIELD(fieldOfView));
    fields.Optional(FIELD(orthographicSize));
    fields.Optional(FIELD(nearClip));
    fields.Optional(FIELD(farClip));
    fields.Optional(FIELD(clearFlags));
    fields.Optional(FIELD(backgroundColor));
    fields.Optional(FIELD(depth));
    fields.Optional(FIELD(cullingMask));
    fields.Optional(FIELD(targetTexture));
}

void Camera::OnEnable() { Graphics::Get().Register(*this); }
void Camera::OnDisable() {
    // With no Graphics left there is no list to leave, so disabling then does nothing.
    if (auto* g = Graphics::GetOrNull()) g->Unregister(*this);
}

Camera* Camera::Main() {
    auto* g = Graphics::GetOrNull();
    if (!g) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : g->Cameras()) {
        if (c->object().CompareTag("MainCamera")) return c;
        // Only remembered, since a tagged camera may still come later in the list.
        if (!first) first = c;
    }
    return first;
}

glm::vec2 Camera::TargetSize() const {
    if (auto* t = targetTexture.Get()) return {t->Width(), t->Height()};
    return {Screen::Width(), Screen::Height()};
}

float Camera::Aspect() const {
    glm::vec2 s = TargetSize();
    // A target of no height would divide by zero, so 16:9 stands in.
    return s.y > 0 ? s.x / s.y : 16.0f / 9.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    // Looking along +z with y up keeps x to the right: a mirror in z against GL's view space.
    glm::vec3 p = object().Position();
    // Each glm call multiplies on the right, so a point is first moved, then turned back, then
    // mirrored. With the camera at z -34, a point at z 0 goes to 34 and then to -34, in front of
    // the viewer in GL's view space.
    glm::mat4 v = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));
    float rot = object().Rotation();
    if (rot != 0) v = glm::rotate(v, glm::radians(-rot), glm::vec3(0, 0, 1));
    return glm::translate(v, -p);
}

glm::mat4 Camera::ProjectionMatrix() const {
    // Keeps near above zero and far beyond near, as the projection divides by their difference and
    // a perspective one needs a positive near.
    float n = std::max(nearClip, 1e-4f), f = std::max(farClip, n + 1e-3f);
    if (projection == Projection::Orthographic) {
        float h = orthographicSize, w = h * Aspect();
        return glm::ortho(-w, w, -h, h, n, f);
    }
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 1e-3f, 179.0f)), Aspect(), n, f);
}

float Camera::DistanceTo(glm::vec3 world) const { return world.z - object().Position().z; }

float Camera::HalfHeightAt(float distance) const {
    if (projection == Projection::Orthographic) return orthographicSize;
    // At distance 34 and 30 degrees this is 34 * tan(15°), about 9.11. It is 0 at the camera and
    // negative behind it.
    return distance * std::tan(glm::radians(fieldOfView) * 0.5f);
}

float Camera::PixelsPerUnitAt(float distance) const {
    float h = HalfHeightAt(distance);
    // At or behind a perspective camera there is no density, so 0 is returned. A target 1080
    // pixels high that shows 18.22 units gives about 59 pixels per unit.
    return h > 1e-6f ? TargetSize().y / (2 * h) : 0;
}

bool Camera::SeesBounds(glm::vec3 lo, glm::vec3 hi) const {
    glm::vec3 c = object().Position();
    float dmin = lo.z - c.z, dmax = hi.z - c.z;
    if (dmax < nearClip || dmin > farClip) return false;
    // A perspective view widens with distance, so the box's farthest visible depth gives the
    // largest extent. The test errs towards keeping: a box just outside the view at its own depth
    // may pass.
    float h = HalfHeightAt(std::min(std::max(dmax, nearClip), farClip));
    float w = h * Aspect();
    // A turned view is replaced by the square round its circumscribed circle, which holds it at
    // any angle: half sizes 4 and 3 both become 5.
    if (object().Rotation() != 0) w = h = std::sqrt(w * w + h * h);
    return hi.x >= c.x - w && lo.x <= c.x + w && hi.y >= c.y - h && lo.y <= c.y + h;
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    glm::vec3 c = object().Position();
    float d = world.z - c.z;
    float h = HalfHeightAt(d);
    // At a perspective camera's own depth the extent is 0; a tiny one keeps the divisions below
    // finite.
    if (std::abs(h) < 1e-6f) h = 1e-6f;
    float w = h * Aspect();
    glm::vec2 local = Rotate(glm::vec2(world - c), -object().Rotation());
    return {0.5f + local.x / (2 * w), 0.5f + local.y / (2 * h), d};
}

// Undoes WorldToViewportPoint, with viewport.z as the distance. At z 0 a perspective camera maps
// every viewport point to its own position.
glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    glm::vec3 c = object().Position();
    float d = viewport.z;
    float h = HalfHeightAt(d), w = h * Aspect();
    glm::vec2 local{(viewport.x - 0.5f) * 2 * w, (viewport.y - 0.5f) * 2 * h};
    glm::vec2 xy = glm::vec2(c) + Rotate(local, object().Rotation());
    return {xy.x, xy.y, c.z + d};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 v) const {
    glm::vec2 s = TargetSize();
    return {v.x * s.x, v.y * s.y, v.z};
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 p) const {
    // At least one pixel each way, so an empty target does not divide by zero.
    glm::vec2 s = glm::max(TargetSize(), glm::vec2(1));
    return {p.x / s.x, p.y / s.y, p.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    if (projection == Projection::Orthographic) {
        // Orthographic rays are parallel: the viewport point shifts the origin, not the direction.
        return {ViewportToWorldPoint({viewport, nearClip}), {0, 0, 1}};
    }
    glm::vec3 origin = object().Position();
    // Any positive distance gives the same direction; at 0 the point would coincide with the
    // origin and leave nothing to normalise.
    glm::vec3 through = ViewportToWorldPoint({viewport, 1});
    return {origin, glm::normalize(through - origin)};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint({screen, 0})));
}

}  // namespace Engine
