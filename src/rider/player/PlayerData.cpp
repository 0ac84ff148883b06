/*
 * Makes the rider's tuning loadable as data: it registers the type under a string name and lists
 * its members for the engine's field system. The list runs in the header's order and covers each
 * member declared there, so a value added to the header needs its line here too. All entries are
 * optional; the header holds their defaults.
 */
#include "rider/player/PlayerData.h"

#include "engine/assets/Fields.h"

namespace Kiro::Player {

REGISTER_DATA(PlayerData, "Kiro.Player.PlayerData");

void PlayerData::Describe(Engine::Fields& fields) {
    // The base class lists its own fields first; without this call they would be missing from the
    // description.
    LevelObjectData::Describe(fields);
    fields.Optional(FIELD(prefab));
    fields.Optional(FIELD(playerName));
    fields.Optional(FIELD(description));
    fields.Optional(FIELD(health));
    fields.Optional(FIELD(comboCoolDownSpeed));
    fields.Optional(FIELD(downForce));
    fields.Optional(FIELD(topTurnSpeed));
    // The two increase values work differently: this one is subtracted per step,
    // upForceIncreaseMult multiplies. With the defaults, ten steps take -5 to -6, but 5 to about
    // 6.7.
    fields.Optional(FIELD(downForceIncreaseMult));
    fields.Optional(FIELD(upForce));
    fields.Optional(FIELD(bottomTurnSpeed));
    fields.Optional(FIELD(upForceIncreaseMult));
    fields.Optional(FIELD(glidingGravity));
    fields.Optional(FIELD(glidingGravityIncrease));
    fields.Optional(FIELD(inAirGravity));
    fields.Optional(FIELD(birdieForce));
    fields.Optional(FIELD(hitWaterMultiplier));
    fields.Optional(FIELD(headjumpGravityMultiplier));
    fields.Optional(FIELD(headjumpHitWaterSpeedMultiplier));
    fields.Optional(FIELD(headjumpTargetedCurve));
    fields.Optional(FIELD(divingThreshold));
    fields.Optional(FIELD(diveUpForce));
    fields.Optional(FIELD(diveTurnCurveTop));
    fields.Optional(FIELD(diveTurnCurveTopSpeed));
    fields.Optional(FIELD(diveDownForce));
    fields.Optional(FIELD(diveTurnCurveBottom));
    fields.Optional(FIELD(diveTurnCurveBottomSpeed));
    fields.Optional(FIELD(onRailJumpForce));
    fields.Optional(FIELD(onRailGravity));
    fields.Optional(FIELD(onRailJumpGravity));
    fields.Optional(FIELD(runningThreshold));
    fields.Optional(FIELD(onGroundGravity));
    fields.Optional(FIELD(onGroundJumpForce));
    fields.Optional(FIELD(insideWindUpForce));
    fields.Optional(FIELD(insideWindMinMaxGravity));
    fields.Optional(FIELD(geysirMaxForce));
    fields.Optional(FIELD(geysirForceMulitplierWithThumb));
    fields.Optional(FIELD(magnetSpeed));
    fields.Optional(FIELD(magnetCurve));
    fields.Optional(FIELD(diedInSkyUpForce));
    fields.Optional(FIELD(diedInSkyGravity));
    fields.Optional(FIELD(bulletPrefab));
    fields.Optional(FIELD(bulletAttackRate));
}

}  // namespace Kiro::Player
