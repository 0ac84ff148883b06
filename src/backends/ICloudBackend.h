#pragma once
// What the sign-in service and the cloud copy of the save talk to: the cloud platform's accounts and its
// realtime database. Every request completes on a later frame, never inside the call. The platform
// remembers its signed-in user across starts. A node under "users/" may only be written by the user it
// is named after.

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Request.h"

namespace Backends {

/// The platform's numbers for what went wrong with an account request.
namespace AuthError {
constexpr int None = 0;
constexpr int Failure = 1;  // anything without a number of its own (the platform is not up, a damaged store)
constexpr int EmailAlreadyInUse = 8;
constexpr int InvalidEmail = 11;
constexpr int WrongPassword = 12;
constexpr int UserNotFound = 14;
constexpr int InvalidCredential = 15;
constexpr int WeakPassword = 23;
constexpr int MissingEmail = 37;
constexpr int MissingPassword = 38;
}  // namespace AuthError

struct CloudAccount {
    std::string userId;
    std::string displayName;
    std::string email;
};

struct AuthResult {
    bool ok = false;
    bool cancelled = false;
    int errorCode = AuthError::None;
    std::string error;  // for the log
    CloudAccount user;
};

struct TaskResult {
    bool ok = false;
    std::string error;
};

struct ValueResult {
    bool ok = false;
    std::string error;
    bool exists = false;
    std::string json;
};

/// A game-services sign-in handed to the platform: the provider ("playgames", "gamecenter") and the
/// one-use code it issued.
struct Credential {
    std::string provider;
    std::string code;
};

class ICloudBackend {
public:
    virtual ~ICloudBackend() = default;
    /// The user still signed in, also from an earlier start.
    virtual std::optional<CloudAccount> CurrentUser() = 0;
    virtual Engine::Request<AuthResult> SignInWithEmail(std::string_view email,
                                                        std::string_view password) = 0;
    /// Makes the account and signs it in.
    virtual Engine::Request<AuthResult> CreateUserWithEmail(std::string_view email,
                                                            std::string_view password) = 0;
    virtual Engine::Request<AuthResult> SignInWithCredential(const Credential& credential) = 0;
    /// The signed-in user's display name.
    virtual Engine::Request<TaskResult> UpdateDisplayName(std::string_view displayName) = 0;
    virtual void SignOut() = 0;

    /// Replaces a node's content with a JSON text, as the signed-in user.
    virtual Engine::Request<TaskResult> SetRawJsonValue(std::string_view path, std::string_view json) = 0;
    virtual Engine::Request<ValueResult> GetValue(std::string_view path) = 0;
};

}  // namespace Backends
