#pragma once
// A screen of the meta layer: set up once with the economy data when the meta screens are, then shown and
// hidden by the flow's states.

#include "engine/scene/Ref.h"

namespace Kiro::Meta {

class MetaData;

class IMetaScreenController {
public:
    virtual ~IMetaScreenController() = default;
    virtual void Initialize(Engine::Ref<MetaData> metaData) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Kiro::Meta
