#pragma once
// The sign-in service as far as the save reads it: the signed-in user and the cloud database the copy
// of the save goes to.

#include <string>
#include <string_view>

#include "core/services/IGameService.h"
#include "engine/scene/Event.h"

namespace Kiro::Online {

/// The cloud database, as far as the save writes to it.
class IFirebaseDatabase {
public:
    virtual ~IFirebaseDatabase() = default;
    /// Replaces the node's whole content with the JSON text; started, not awaited.
    virtual void SetRawJsonValue(std::string_view node, std::string_view json) = 0;
};

class IFirebaseLogin : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// Id of the signed-in user; empty when nobody is signed in.
    virtual std::string UserId() = 0;
    /// Raised after a sign-in succeeded, also for a user signed in at start-up.
    virtual Engine::Event<>& SignedInSuccessfully() = 0;
    /// The cloud database's default instance; nullptr when there is none.
    virtual IFirebaseDatabase* DefaultDatabase() = 0;
};

}  // namespace Kiro::Online
