/*
 * Plays the sign-in of a phone's game services: authentication succeeds or fails by platform,
 * network and the fault that is set. `issued` ties the two halves together: Issue records each
 * code with its provider, and Redeem accepts it once, for that provider alone. A Game Center
 * credential needs AuthenticateLocalPlayer to have succeeded first.
 */
#include "backends/local/LocalGameServices.h"

#include <sodium.h>

#include "backends/local/Later.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceInfo.h"

namespace Backends::Local {

namespace {

using Engine::Application::RuntimePlatform;

std::string RandomCode() {
    if (sodium_init() < 0) return {};
    // 16 random bytes make 32 hex digits, and the buffer has one more place for the closing zero.
    // An empty result means libsodium did not start; Issue then records nothing, so an empty code
    // cannot be redeemed.
    unsigned char bytes[16];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

}  // namespace

std::string LocalGameServices::Issue(const std::string& provider) {
    std::string code = RandomCode();
    if (!code.empty()) issued[code] = provider;
    return code;
}

void LocalGameServices::ConfigurePlayGames(std::string_view webClientId, bool) {
    playGamesConfigured = !webClientId.empty();
}

Engine::Request<PlayGamesResult> LocalGameServices::AuthenticatePlayGames() {
    if (fault == Fault::NoAnswer) return NeverAnswered<PlayGamesResult>();
    // The answer runs on a later frame with a plain `this`; the weak copy of `alive` tells it that
    // the object has gone before any member is read.
    return AnswerLater<PlayGamesResult>([this, gone = std::weak_ptr<int>(alive)] {
        PlayGamesResult r;
        if (gone.expired()) return r;
        if (Engine::Application::Platform() != RuntimePlatform::Android || !playGamesConfigured) {
            r.status = SignInStatus::DeveloperError;
        } else if (!Engine::Application::NetworkReachable()) {
            r.status = SignInStatus::NetworkError;
        } else if (fault == Fault::Declined) {
            // Asked once and turned down: not asked again in this run.
            r.status = playGamesPrompted ? SignInStatus::NotAuthenticated : SignInStatus::Canceled;
            playGamesPrompted = true;
        } else {
            r.status = SignInStatus::Success;
            r.serverAuthCode = Issue("playgames");
            if (r.serverAuthCode.empty()) r.status = SignInStatus::InternalError;
        }
        return r;
    });
}

Engine::Request<bool> LocalGameServices::AuthenticateLocalPlayer() {
    if (fault == Fault::NoAnswer) return NeverAnswered<bool>();
    return AnswerLater<bool>([this, gone = std::weak_ptr<int>(alive)] {
        if (gone.expired()) return false;
        // Worked out afresh at each attempt, so a failed one also takes back an earlier sign-in.
        localPlayerSignedIn = Engine::Application::Platform() == RuntimePlatform::IPhone &&
                              fault != Fault::Declined && Engine::Application::NetworkReachable();
        return localPlayerSignedIn;
    });
}

Engine::Request<CredentialResult> LocalGameServices::GameCenterCredential() {
    return AnswerLater<CredentialResult>([this, gone = std::weak_ptr<int>(alive)] {
        CredentialResult r;
        if (gone.expired()) return r;
        if (!localPlayerSignedIn) {
            r.error = "the local player is not authenticated";
        } else if (fault == Fault::CredentialFails) {
            r.error = "the game services gave no credential";
        } else {
            r.credential = {"gamecenter", Issue("gamecenter")};
            r.ok = !r.credential.code.empty();
            if (!r.ok) r.error = "no random source";
        }
        return r;
    });
}

std::optional<GamePlayer> LocalGameServices::Redeem(const Credential& credential) {
    auto found = issued.find(credential.code);
    // A code presented with the wrong provider is refused but not used up.
    if (found == issued.end() || found->second != credential.provider) return std::nullopt;
    issued.erase(found);
    // The id depends on the provider and the device, not on the code, so a new code leads
    // LocalCloud back to the same account.
    return GamePlayer{credential.provider, credential.provider + "-" + Engine::DeviceInfo::UniqueId(),
                      playerName};
}

}  // namespace Backends::Local
