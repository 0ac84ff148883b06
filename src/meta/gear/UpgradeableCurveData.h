#pragma once
// A progression curve, evaluated between 0 and 1 (the XP needed per level, upgrade prices).

#include "engine/assets/DataAsset.h"
#include "engine/tween/Curve.h"
#include "meta/gear/GearTypes.h"

namespace Kiro::Meta {

class UpgradeableCurveData : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    /// The key by which a curve is looked up in the meta data.
    UpgradeableCurveType curveType = UpgradeableCurveType::Linear;
    Engine::Curve curve = Engine::Curve::Linear(0, 0, 1, 1);
};

}  // namespace Kiro::Meta
