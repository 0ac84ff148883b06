#pragma once
// The sign-in service: e-mail registration and sign-in, the two game-service sign-ins of the phones, the
// signed-in user whose node receives the copy of the save, and the cloud database it goes to. The four
// operations return at once; every result arrives as an event on a later frame.

#include <optional>
#include <string>
#include <string_view>

#include "core/services/IGameService.h"
#include "engine/scene/Event.h"
#include "online/login/CloudUser.h"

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
    /// Raised after a sign-in succeeded, also for a user signed in at start-up.
    virtual Engine::Event<>& SignedInSuccessfully() = 0;
    /// A failed e-mail sign-in, with the message to show ("Wrong Password").
    virtual Engine::Event<const std::string&>& LoggingInError() = 0;
    /// A new e-mail account was made; it is not signed in.
    virtual Engine::Event<>& RegisterSuccess() = 0;
    /// A failed registration, with the message to show ("Email Already in Use").
    virtual Engine::Event<const std::string&>& RegisterError() = 0;
    virtual Engine::Event<>& UserSignedOut() = 0;

    /// The signed-in or just registered user; none before and after signing out.
    virtual std::optional<CloudUser> User() = 0;
    /// Id of the signed-in user; empty when nobody is signed in.
    virtual std::string UserId() = 0;
    virtual bool IsLoggedIn() = 0;

    virtual void LoginUserWithEmail(const std::string& email, const std::string& password) = 0;
    virtual void RegisterUserWithEmail(const std::string& email, const std::string& password,
                                       const std::string& username) = 0;
    /// Through the game services of the Android platform.
    virtual void LoginUserWithPlayGames() = 0;
    /// Through the game services of the iOS platform.
    virtual void LoginUserWithGameCenter() = 0;
    /// Signs out: the user is cleared, so saves stop being copied.
    virtual void SignOutUser() = 0;

    /// The cloud database's default instance; nullptr when there is none.
    virtual IFirebaseDatabase* DefaultDatabase() = 0;
};

}  // namespace Kiro::Online
