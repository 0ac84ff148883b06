#pragma once
// What the sign-in service talks to for the phones' game services: on Android, authenticating and a
// server auth code; on iOS, the local player and a credential. Either gives a one-use code that the cloud
// platform exchanges for the player. Every request completes on a later frame.

#include <optional>
#include <string>
#include <string_view>

#include "backends/ICloudBackend.h"
#include "engine/assets/Request.h"

namespace Backends {

/// How an Android game-services sign-in ended.
enum class SignInStatus { Success, Canceled, InternalError, DeveloperError, NetworkError, NotAuthenticated };

struct PlayGamesResult {
    SignInStatus status = SignInStatus::InternalError;
    std::string serverAuthCode;  // with Success
};

/// A game-services player, as the cloud platform learns it from a code.
struct GamePlayer {
    std::string provider;
    std::string playerId;
    std::string displayName;
};

struct CredentialResult {
    bool ok = false;
    std::string error;
    Credential credential;
};

class IGameServicesBackend {
public:
    virtual ~IGameServicesBackend() = default;

    /// Android: set up with the game's web client id, asking for a server auth code, and activate.
    virtual void ConfigurePlayGames(std::string_view webClientId, bool forceRefreshToken) = 0;
    /// Android: authenticate, prompting the player at most once.
    virtual Engine::Request<PlayGamesResult> AuthenticatePlayGames() = 0;

    /// iOS: authenticate the local player; true when signed in.
    virtual Engine::Request<bool> AuthenticateLocalPlayer() = 0;
    /// iOS: a credential of the signed-in local player.
    virtual Engine::Request<CredentialResult> GameCenterCredential() = 0;

    /// The cloud platform's side: the player a code stands for, once; none for an unknown or used code.
    virtual std::optional<GamePlayer> Redeem(const Credential& credential) = 0;
};

}  // namespace Backends
