#pragma once

namespace ZUB::Common::ServiceLocator {

/// The mark of a service: every service interface derives from it.
class IGameService {
public:
    virtual ~IGameService() = default;
};

}  // namespace ZUB::Common::ServiceLocator
