/*
 * Drives a beam through clips on track 0 of one figure, so each new clip replaces the one before.
 * The owner calls Charge, Fire and StopFire in that order; the steps between follow from clip
 * completions, with the spawn leading into the fire loop and the despawn hiding the figure. The
 * hit collider follows these steps and not the isShooting flag, which is already set while the
 * beam spawns.
 */
#include "creatures/enemies/LaserController.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/time/Time.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(LaserController, "Kiro.Enemies.LaserController");

void LaserController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(mainAnim));
    fields.Required(FIELD(collObj));
    fields.Optional(FIELD(anticipationObj));
    fields.Optional(FIELD(bigBulletAnim));
    fields.Optional(FIELD(smallBulletAnim));
    fields.Required(FIELD(laserChargeAnim));
    fields.Required(FIELD(laserSpawnAnim));
    fields.Required(FIELD(laserFireAnim));
    fields.Required(FIELD(laserDespawnAnim));
    fields.State("IsShooting", isShooting);
}

void LaserController::SetActive(const Engine::Ref<Engine::Object>& o, bool active) {
    if (o) o->SetActive(active);
}

void LaserController::Charge() {
    SetActive(anticipationObj, true);
    // Charging also switches off a collider left on by an earlier beam, so the warning phase does
    // no harm.
    SetActive(collObj, false);
    if (!mainAnim) return;
    // The despawn leaves the figure's object inactive, so it has to be switched on again before a
    // new charge can be seen.
    mainAnim->object().SetActive(true);
    mainAnim->AnimationState().SetAnimation(0, laserChargeAnim, false);
    mainAnim->Advance(0);
}

void LaserController::Fire() {
    SetActive(anticipationObj, false);
    isShooting = true;
    if (!mainAnim) return;
    auto& entry = mainAnim->AnimationState().SetAnimation(0, laserSpawnAnim, false);
    entry.Complete.Subscribe(this, &LaserController::OnSpawnComplete);
    spawnAnimTrack = Engine::Ref<Engine::TrackEntry>(&entry);
}

void LaserController::OnSpawnComplete(Engine::TrackEntry& entry) {
    // Each subscription serves one completion and is taken off as soon as it fires; Fire
    // subscribes again on its next entry.
    entry.Complete.Unsubscribe(this, &LaserController::OnSpawnComplete);
    isShooting = true;
    SetActive(collObj, true);  // from here the beam hurts
    if (mainAnim) mainAnim->AnimationState().SetAnimation(0, laserFireAnim, true);
}

void LaserController::StopFire() {
    SetActive(anticipationObj, false);
    // The collider goes off before the despawn clip starts, so the fading beam no longer hits.
    SetActive(collObj, false);
    if (!mainAnim) return;
    auto& entry = mainAnim->AnimationState().SetAnimation(0, laserDespawnAnim, false);
    // At double speed a despawn clip of 1 second is over in half a second; OnDespawnComplete sets
    // the entry back to 1.
    entry.timeScale = 2;
    entry.Complete.Subscribe(this, &LaserController::OnDespawnComplete);
    despawnAnimTrack = Engine::Ref<Engine::TrackEntry>(&entry);
}

void LaserController::OnDespawnComplete(Engine::TrackEntry& entry) {
    entry.Complete.Unsubscribe(this, &LaserController::OnDespawnComplete);
    if (mainAnim) {
        mainAnim->Advance(Engine::Time::Delta());
        mainAnim->object().SetActive(false);
    }
    isShooting = false;
    entry.timeScale = 1;
}

// The bullet clips play once on the same track and touch neither the collider nor isShooting.
void LaserController::FireBigBullet() {
    if (mainAnim) mainAnim->AnimationState().SetAnimation(0, bigBulletAnim, false);
}

void LaserController::FireSmallBullet() {
    if (mainAnim) mainAnim->AnimationState().SetAnimation(0, smallBulletAnim, false);
}

void LaserController::ShowLaser(float /*holdLaserFor*/) { object().SetActive(true); }

}  // namespace Kiro::Enemies
