/*
 * Lays out the points of a line renderer in local space, once at start and again on each fixed
 * update, from the player's current vertical velocity. The line renderer and player are looked up
 * on creation and may be absent.
 */
#include "core/helpers/TrailController.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "rider/player/IPlayer.h"

namespace Kiro::FX {

REGISTER_COMPONENT(TrailController, "Kiro.FX.TrailController");

void TrailController::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(falloffCurve));
    fields.Optional(FIELD(startWidth));
    fields.Optional(FIELD(endWidth));
    fields.Optional(FIELD(length));
    fields.Optional(FIELD(segments));
}

void TrailController::OnCreate() {
    lineRenderer = Engine::Ref<Engine::LineRenderer>(GetComponent<Engine::LineRenderer>());
    ctrlPlayer = Engine::Ref<Kiro::Player::IPlayer>(GetComponentInParent<Kiro::Player::IPlayer>());
}

void TrailController::OnStart() {
    if (!lineRenderer) return;
    // The count must be set before placing, because PlacePoints stops at the renderer's own
    // position count.
    lineRenderer->SetPositionCount(segments);
    lineRenderer->SetWidths(startWidth, endWidth);
    PlacePoints();
}

void TrailController::PlacePoints() {
    if (!lineRenderer || segments <= 0) return;
    glm::vec3 local = object().LocalPosition();
    auto rb = ctrlPlayer ? ctrlPlayer->Rb() : Engine::Ref<Engine::Rigidbody2D>();
    // Without a player or body the velocity is 0 and the trail lies flat.
    float velocityY = rb ? rb->Velocity().y : 0.0f;
    float step = length / static_cast<float>(segments);
    for (int i = 0; i < segments && i < lineRenderer->PositionCount(); ++i) {
        // With length 1 and 10 segments the last point has share 0.9 and x -0.9, so share 1 is not
        // reached.
        float share = static_cast<float>(i) / static_cast<float>(segments);
        float y = -(falloffCurve.Evaluate(share) * velocityY);
        lineRenderer->SetPosition(i, {-step * static_cast<float>(i), y, local.z});
    }
}

}  // namespace Kiro::FX
