#pragma once
// The phones' game services on this device: a stand-in that signs in this device's player where the
// platform is Android (Play) or iPhone (Game Center), and nowhere else. Each sign-in issues a one-use
// code that the local cloud redeems. A test can make it decline or fail.

#include <map>
#include <memory>
#include <string>

#include "backends/IGameServicesBackend.h"

namespace Backends::Local {

class LocalGameServices : public IGameServicesBackend {
public:
    enum class Fault {
        None,
        Declined,        // the player turns the sign-in down
        NoAnswer,        // authenticating never answers
        CredentialFails  // Game Center signs in but gives no credential
    };

    void ConfigurePlayGames(std::string_view webClientId, bool forceRefreshToken) override;
    Engine::Request<PlayGamesResult> AuthenticatePlayGames() override;
    Engine::Request<bool> AuthenticateLocalPlayer() override;
    Engine::Request<CredentialResult> GameCenterCredential() override;
    std::optional<GamePlayer> Redeem(const Credential& credential) override;

    Fault fault = Fault::None;
    /// The name this device's player goes by.
    std::string playerName = "Kiro Rider";

private:
    std::string Issue(const std::string& provider);

    std::shared_ptr<int> alive = std::make_shared<int>(0);  // answers after this is gone are dropped
    bool playGamesConfigured = false;
    bool playGamesPrompted = false;  // the player is asked at most once
    bool localPlayerSignedIn = false;
    std::map<std::string, std::string> issued;  // code -> provider
};

}  // namespace Backends::Local
