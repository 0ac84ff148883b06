#pragma once
<<<<<<< HEAD
// A screen of the meta layer: set up once with the economy data when the meta screens are, then shown and
// hidden by the flow's states.

#include "engine/scene/Ref.h"
=======
// A screen of the meta layer: set up once with the meta data when the hub builds the screens, then shown
// and hidden by the meta flow.
>>>>>>> main

namespace Kiro::Meta {

class MetaData;

class IMetaScreenController {
public:
    virtual ~IMetaScreenController() = default;
<<<<<<< HEAD
    virtual void Initialize(Engine::Ref<MetaData> metaData) = 0;
=======
    virtual void Initialize(MetaData& metaData) = 0;
>>>>>>> main
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Kiro::Meta
