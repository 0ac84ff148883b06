/*
 * Looks up the wall's box and debug outline on its own object at creation, then sizes the box and
 * ties the outline to it at enabling, skipping whichever of the two is absent.
 */
#include "creatures/enemies/CrabInvisbleWall.h"

#include "core/helpers/DebugTools.h"
#include "engine/physics/BoxCollider2D.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(CrabInvisbleWall, "Kiro.Enemies.CrabInvisbleWall");

void CrabInvisbleWall::OnCreate() {
    coll = Engine::Ref<Engine::BoxCollider2D>(GetComponent<Engine::BoxCollider2D>());
    debugCube = Engine::Ref<ZUB::Utilities::DrawDebugCube>(GetComponent<ZUB::Utilities::DrawDebugCube>());
}

void CrabInvisbleWall::OnEnable() {
    if (coll) coll->SetSize({Size, Size});
    if (debugCube) {
        debugCube->useBoxCollider = true;
        debugCube->boxColl = coll;
    }
}

}  // namespace Kiro::Enemies
