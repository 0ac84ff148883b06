#pragma once
// A camera draws the renderers on its culling layers. Every camera looks along +z with y up, so world
// x runs to the right of the screen. A perspective camera's distance to the scene is its own z (the
// game's camera sits at z -34: 18.2 units high at 30 degrees); its vertical extent stays the same on
// every screen shape, and a wider screen sees more to the sides.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/assets/Fields.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class RenderTexture;

enum class Projection { Perspective, Orthographic };
REFLECT_ENUM(Projection, Perspective, Orthographic)

/// What a camera does to its target before drawing: fill it with its colour, or draw over what is there.
enum class ClearFlags { Color, Nothing };
REFLECT_ENUM(ClearFlags, Color, Nothing)

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    Projection projection = Projection::Perspective;
    float fieldOfView = 30;      // degrees, vertical
    float orthographicSize = 5;  // half the visible height, in units
    float nearClip = 0.3f;       // units from the camera
    float farClip = 1000;
    ClearFlags clearFlags = ClearFlags::Color;
    Color backgroundColor = Color::Hex(0x87D8F0);
    float depth = 0;                          // cameras draw in increasing depth
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: objects on layer n
    Ref<RenderTexture> targetTexture;         // empty: the screen

    void Describe(Fields& fields) override;

    /// The one tagged "MainCamera", else the first enabled camera; nullptr when there is none.
    static Camera* Main();

    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
    /// Width over height of what it draws into (its render texture, or the screen).
    float Aspect() const;
    /// Pixel size of what it draws into.
    glm::vec2 TargetSize() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    /// Distance from the camera along its view to a world point (the z of a viewport point).
    float DistanceTo(glm::vec3 world) const;
    /// Half the visible height, in world units, at this distance from the camera.
    float HalfHeightAt(float distance) const;
    /// Target pixels per world unit at this distance (what art is rasterised for).
    float PixelsPerUnitAt(float distance) const;

    /// Whether any of a world box (min, max) lies inside what it sees.
    bool SeesBounds(glm::vec3 min, glm::vec3 max) const;

    /// Viewport points run 0..1 from the lower left; z is the distance from the camera in world units.
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    /// Screen points are pixels from the lower left of the target; z as above.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    /// From the camera (the near plane, for an orthographic one) through a screen point.
    Ray ScreenPointToRay(glm::vec2 screen) const;
    Ray ViewportPointToRay(glm::vec2 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
