/*
 * Bends a chain of bones by the rider's vertical speed: the rider is looked up once among the
 * ancestors, and the frame update then shifts the bones' heights.
 */
#include "rider/player/PlayerTrailController.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "rider/player/IPlayer.h"

namespace Kiro::Player {

REGISTER_COMPONENT(PlayerTrailController, "Kiro.Player.PlayerTrailController");

void PlayerTrailController::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(allBones));
    fields.Optional(FIELD(fallOffCurve));
}

void PlayerTrailController::OnCreate() {
    for (Engine::Object* o = object().Parent(); o && !ctrlPlayer; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* player = dynamic_cast<IPlayer*>(c.get())) {
                ctrlPlayer = Engine::Ref<IPlayer>(player);
                break;
            }
}

void PlayerTrailController::OnUpdate() {
    // A single bone would make the divisor below 0.
    if (!ctrlPlayer || !ctrlPlayer->Rb() || allBones.size() < 2) return;
    float velocityY = ctrlPlayer->Rb()->Velocity().y;
    float y = object().Position().y;
    auto last = static_cast<float>(allBones.size() - 1);
    for (std::size_t i = 0; i < allBones.size(); ++i) {
        if (!allBones[i]) continue;
        // With five bones the curve is read at 0, 0.25, 0.5, 0.75 and 1; at a speed of 4, a curve
        // value of 0.5 puts the bone 2 units below this object.
        float f = fallOffCurve.Evaluate(static_cast<float>(i) / last);
        glm::vec3 p = allBones[i]->Position();
        allBones[i]->SetPosition({p.x, y - f * velocityY, p.z});
    }
}

}  // namespace Kiro::Player
