/*
 * Registers the camera's tuning asset and lists its values by hand for loading, so a value added
 * to the class needs a line in Describe too.
 */
#include "world/camera/MainCameraData.h"

namespace Kiro::CameraControl {

REGISTER_DATA(MainCameraData, "Kiro.CameraControl.MainCameraData");

// No field is required, which makes the initialisers in the class matter: they are what each value
// holds before anything is loaded.
void MainCameraData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(xDistanceAtMaxAspectRatio));
    fields.Optional(FIELD(xDistanceAtMinAspectRatio));
    fields.Optional(FIELD(zDistance));
    fields.Optional(FIELD(smoothTime));
    fields.Optional(FIELD(lookAheadDistance));
    fields.Optional(FIELD(lookAheadDistanceMax));
    fields.Optional(FIELD(yClampPosClosedFloor));
    fields.Optional(FIELD(yClampPosForDive));
    fields.Optional(FIELD(lookAheadDistanceOnWave));
    fields.Optional(FIELD(lookAheadDistanceMaxOnWave));
    fields.Optional(FIELD(lookAheadDistanceUnderwater));
    fields.Optional(FIELD(smoothTimeUnderwater));
    fields.Optional(FIELD(smoothTimeGeysir));
    fields.Optional(FIELD(boatXOffset));
    fields.Optional(FIELD(boatYOffset));
    fields.Optional(FIELD(boatZOffset));
    fields.Optional(FIELD(yOffsetWhileRunning));
}

}  // namespace Kiro::CameraControl
