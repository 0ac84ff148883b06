#pragma once
// A screen of the meta layer: set up once with the meta data when the hub builds the screens, then shown
// and hidden by the meta flow.

namespace Kiro::Meta {

class MetaData;

class IMetaScreenController {
public:
    virtual ~IMetaScreenController() = default;
    virtual void Initialize(MetaData& metaData) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Kiro::Meta
