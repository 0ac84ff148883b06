#pragma once
// The camera's tuning: leads, heights, look-aheads and smoothing times.

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"

namespace Kiro::CameraControl {

class MainCameraData : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    // World units unless said otherwise.
    float xDistanceAtMaxAspectRatio =
        7;  // lead at aspect 2.11 and wider; also ahead of the boat once started
    float xDistanceAtMinAspectRatio = 7;  // lead at aspect 1.33 and narrower
    float zDistance = 0;                  // camera z while following the rider
    float smoothTime = 0.25f;             // seconds
    float lookAheadDistance = 1;          // seconds: from vertical speed to look-ahead above the wave
    float lookAheadDistanceMax = 2;
    float yClampPosClosedFloor = 3;  // lowest camera y over a floor near sea level
    float yClampPosForDive = 6;      // lowest camera y over open water
    float lookAheadDistanceOnWave = 3;
    float lookAheadDistanceMaxOnWave = 3;
    float lookAheadDistanceUnderwater = 1;
    float smoothTimeUnderwater = 0.35f;  // seconds
    float smoothTimeGeysir = 0.15f;      // seconds
    float boatXOffset = 4;               // lead ahead of the boat before the mission starts
    float boatYOffset = 4;
    float boatZOffset = -34;
    float yOffsetWhileRunning = 6;
};

}  // namespace Kiro::CameraControl
