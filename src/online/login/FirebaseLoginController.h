#pragma once
// The sign-in service: takes over a user still signed in from an earlier start once the platform check
// reports it available, signs in with e-mail and password or through the phones' game services,
// registers e-mail accounts with a user name, and turns the platform's error codes into the short
// messages the login screen shows. Every event is raised on a later frame than the call that led to it.
// Without an available platform, e-mail sign-in and registration raise their general failure messages.

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "online/login/IFirebaseLogin.h"
#include "online/platform/OnlineStatus.h"

namespace Backends {
class ICloudBackend;
struct Credential;
}  // namespace Backends
namespace Kiro::OnlineServices {
class IFirebaseInit;
}

namespace Kiro::Online {

/// The message of a failed e-mail sign-in, by the platform's error code.
std::string LoginMessage(int errorCode);
/// The message of a failed registration, by the platform's error code.
std::string RegisterMessage(int errorCode);

class FirebaseLoginController : public Engine::Component, public IFirebaseLogin {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Event<>& SignedInSuccessfully() override { return signedInSuccessfully; }
    Engine::Event<const std::string&>& LoggingInError() override { return loggingInError; }
    Engine::Event<>& RegisterSuccess() override { return registerSuccess; }
    Engine::Event<const std::string&>& RegisterError() override { return registerError; }
    Engine::Event<>& UserSignedOut() override { return userSignedOut; }

    std::optional<CloudUser> User() override { return user; }
    std::string UserId() override { return user ? user->userId : std::string(); }
    bool IsLoggedIn() override { return isLoggedIn; }

    void LoginUserWithEmail(const std::string& email, const std::string& password) override;
    void RegisterUserWithEmail(const std::string& email, const std::string& password,
                               const std::string& username) override;
    void LoginUserWithPlayGames() override;
    void LoginUserWithGameCenter() override;
    void SignOutUser() override;
    IFirebaseDatabase* DefaultDatabase() override { return dbReference.get(); }

    /// Sets IsLoggedIn and announces the sign-in.
    void InvokeLoggedInSuccessfully();
    /// Writes the user name as the display name and under the user's node.
    void SaveUserData(const std::string& username);

    /// The Android game services' web client id (a setting of the platform project).
    std::string playGamesWebClientId;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlatformChecked(OnlineServices::PlatformCheckStatus status);
    /// Raises on a later frame, while this service lives.
    void RaiseLater(Engine::Event<const std::string&>& event, std::string message);

    Engine::Routine LoginRoutine(std::string email, std::string password);
    Engine::Routine RegisterRoutine(std::string email, std::string password, std::string username);
    Engine::Routine PlayGamesRoutine();
    Engine::Routine GameCenterRoutine();
    Engine::Routine CredentialSignIn(Backends::Credential credential);
    Engine::Routine UpdateDisplayName(std::string displayName);
    Engine::Routine WriteUserName(std::string username);

    Engine::Event<> signedInSuccessfully, registerSuccess, userSignedOut;
    Engine::Event<const std::string&> loggingInError, registerError;
    /// The platform's accounts; none until the platform check reports it available.
    Backends::ICloudBackend* auth = nullptr;
    std::optional<CloudUser> user;
    std::shared_ptr<IFirebaseDatabase> dbReference;  // stateless: a copy may share it
    bool isLoggedIn = false;
    Engine::Ref<OnlineServices::IFirebaseInit> firebaseInitCtrl;
};

}  // namespace Kiro::Online
