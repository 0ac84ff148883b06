/*
 * Signs players in and out against the cloud platform, running each request as a routine that
 * awaits the answer and then raises an event or logs. The auth pointer is the gate: it is set once
 * the platform check reports Available, and the public sign-in and registration calls test it
 * before starting a routine that uses it. Both game-service paths obtain a credential and end in
 * CredentialSignIn. The outcome is kept in user and isLoggedIn, which are written before the
 * success event so that listeners can read them. Registration fills user but leaves isLoggedIn
 * alone.
 */
#include "online/login/FirebaseLoginController.h"

#include "backends/Backends.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"
#include "online/platform/IFirebaseInit.h"

namespace Kiro::Online {

REGISTER_COMPONENT(FirebaseLoginController, "Kiro.OnlineServices.FirebaseLoginController");

using ZUB::Common::ServiceLocator::ServiceLocator;
namespace AuthError = Backends::AuthError;

// Codes without a case, among them the AuthError::Failure passed when the platform is unavailable,
// fall to the general text. EmailAlreadyInUse, for example, has no case here and gives "Login
// Failed".
std::string LoginMessage(int errorCode) {
    switch (errorCode) {
        case AuthError::InvalidEmail:
            return "Invalid Email";
        case AuthError::WrongPassword:
            return "Wrong Password";
        case AuthError::UserNotFound:
            return "Account does not Exist";
        case AuthError::MissingEmail:
            return "Missing Email";
        case AuthError::MissingPassword:
            return "Missing Password";
        default:
            return "Login Failed";
    }
}

// Has its own list because the same code can need another text: WrongPassword, known to
// LoginMessage, gives "Register Failed!" here.
std::string RegisterMessage(int errorCode) {
    switch (errorCode) {
        case AuthError::EmailAlreadyInUse:
            return "Email Already in Use";
        case AuthError::WeakPassword:
            return "Weak Password";
        case AuthError::MissingEmail:
            return "Missing Email";
        case AuthError::MissingPassword:
            return "Missing Password";
        default:
            return "Register Failed!";
    }
}

namespace {

/// The cloud database as the save writes to it: started, not awaited; a failure is logged.
class CloudDatabase : public IFirebaseDatabase {
public:
    void SetRawJsonValue(std::string_view node, std::string_view json) override {
        // The path is copied into a string because the callback can run after this call has
        // returned, when the caller's view may no longer be valid. The callback uses nothing of
        // this object.
        Backends::Cloud()
            .SetRawJsonValue(node, json)
            .OnComplete(nullptr, [path = std::string(node)](const Backends::TaskResult& r) {
                if (!r.ok)
                    Engine::Log::Warning("cloud: the copy of the save at {} was not written: {}", path,
                                         r.error);
            });
    }
};

CloudUser ToUser(const Backends::CloudAccount& account) {
    // Filled by position, in the order of CloudUser's fields. Those are all strings, so reordering
    // them there would still compile and mix up the values.
    return {account.userId, account.displayName, account.email};
}

const char* NameOf(Backends::SignInStatus status) {
    // Without a default case a compiler can warn when a status is added; the return after the
    // switch covers a value outside the enum.
    switch (status) {
        case Backends::SignInStatus::Success:
            return "Success";
        case Backends::SignInStatus::Canceled:
            return "Canceled";
        case Backends::SignInStatus::InternalError:
            return "InternalError";
        case Backends::SignInStatus::DeveloperError:
            return "DeveloperError";
        case Backends::SignInStatus::NetworkError:
            return "NetworkError";
        case Backends::SignInStatus::NotAuthenticated:
            return "NotAuthenticated";
    }
    return "Unknown";
}

}  // namespace

void FirebaseLoginController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(playGamesWebClientId));
    fields.State("IsLoggedIn", isLoggedIn);
    // Both computed texts are empty while there is no user.
    fields.Computed("UserId", [this] { return UserId(); });
    fields.Computed("UserName", [this] { return user ? user->displayName : std::string(); });
}

void FirebaseLoginController::OnCreate() {
    // The lookup may find nothing, so the result is tested before use. Without that service auth
    // stays null and each sign-in call takes its unavailable branch.
    firebaseInitCtrl = ServiceLocator::Find<OnlineServices::IFirebaseInit>();
}

void FirebaseLoginController::OnEnable() {
    if (firebaseInitCtrl)
        firebaseInitCtrl->FirebaseInitializationSucceeded().Subscribe(
            this, &FirebaseLoginController::OnPlatformChecked);
}

// Mirrors OnEnable, so that enabling again does not leave two subscriptions and handle one check
// twice.
void FirebaseLoginController::OnDisable() {
    if (firebaseInitCtrl)
        firebaseInitCtrl->FirebaseInitializationSucceeded().Unsubscribe(
            this, &FirebaseLoginController::OnPlatformChecked);
}

void FirebaseLoginController::OnPlatformChecked(OnlineServices::PlatformCheckStatus status) {
    // The "succeeded" event carries a status that need not be Available, so it is tested here
    // before auth is set.
    if (status != OnlineServices::PlatformCheckStatus::Available) return;
    auth = &Backends::Cloud();
    // Created once: a repeated check keeps the same object, and pointers from DefaultDatabase stay
    // valid.
    if (!dbReference) dbReference = std::make_shared<CloudDatabase>();
    if (auto current = auth->CurrentUser()) {
        user = ToUser(*current);
        isLoggedIn = true;
        signedInSuccessfully.Invoke();
    }
}

// The event is captured by reference, which works because callers pass members of this component:
// the self test covers the event's lifetime too. The message is moved in and owned by the
// callback.
void FirebaseLoginController::RaiseLater(Engine::Event<const std::string&>& event, std::string message) {
    Engine::Ref<FirebaseLoginController> self(this);
    OnlineServices::OnLaterFrame([self, &event, message] {
        if (self) event.Invoke(message);
    });
}

void FirebaseLoginController::LoginUserWithEmail(const std::string& email, const std::string& password) {
    if (!auth) {
        Engine::Log::Warning("Login: the online platform is not available");
        RaiseLater(loggingInError, LoginMessage(AuthError::Failure));
        return;
    }
    StartRoutine(LoginRoutine(email, password));
}

// The strings are taken by value because the routine outlives the call that started it; references
// could dangle after the first co_await.
Engine::Routine FirebaseLoginController::LoginRoutine(std::string email, std::string password) {
    auto request = auth->SignInWithEmail(email, password);
    const Backends::AuthResult result = co_await request;
    if (!result.ok) {
        Engine::Log::Warning("Login: Failed to register task with {0}", result.error);
        // A failed attempt leaves user and isLoggedIn as they were, so it does not sign out
        // someone already signed in.
        loggingInError.Invoke(LoginMessage(result.errorCode));
        co_return;
    }
    user = ToUser(result.user);
    Engine::Log::Info("Login: User signed in successfully: {0} ({1})", user->displayName, user->email);
    isLoggedIn = true;
    signedInSuccessfully.Invoke();
}

void FirebaseLoginController::RegisterUserWithEmail(const std::string& email, const std::string& password,
                                                    const std::string& username) {
    // Tested before auth, so an empty name is reported as such even without a platform. Account
    // creation itself takes only the e-mail and password.
    if (username.empty()) {
        RaiseLater(registerError, "Missing Username");
        return;
    }
    if (!auth) {
        Engine::Log::Warning("Register: the online platform is not available");
        RaiseLater(registerError, RegisterMessage(AuthError::Failure));
        return;
    }
    StartRoutine(RegisterRoutine(email, password, username));
}

// Works in two steps, since the account must exist before it can be given a display name. Success
// is announced only after both.
Engine::Routine FirebaseLoginController::RegisterRoutine(std::string email, std::string password,
                                                         std::string username) {
    auto request = auth->CreateUserWithEmail(email, password);
    const Backends::AuthResult result = co_await request;
    if (!result.ok) {
        Engine::Log::Warning("Login: Failed to register task with {0}", result.error);
        registerError.Invoke(RegisterMessage(result.errorCode));
        co_return;
    }
    user = ToUser(result.user);
    auto named = auth->UpdateDisplayName(username);
    const Backends::TaskResult update = co_await named;
    if (!update.ok) {
        Engine::Log::Warning("Login: Failed to register task with {0}", update.error);
        // The account has already been made by now and user stays set; only its name is missing.
        registerError.Invoke("Username Set Failed!");
        co_return;
    }
    // Tested again because SignOutUser may have cleared user while the name was being written.
    if (user) user->displayName = username;
    registerSuccess.Invoke();
}

void FirebaseLoginController::LoginUserWithPlayGames() {
    if (!auth) {
        Engine::Log::Warning("Play Games: the online platform is not available");
        return;
    }
    // Must come before PlayGamesRoutine, whose authentication request relies on this
    // configuration.
    Backends::GameServices().ConfigurePlayGames(playGamesWebClientId, false);
    StartRoutine(PlayGamesRoutine());
}

Engine::Routine FirebaseLoginController::PlayGamesRoutine() {
    auto request = Backends::GameServices().AuthenticatePlayGames();
    const Backends::PlayGamesResult result = co_await request;
    if (result.status != Backends::SignInStatus::Success) {
        // A cancelled or failed authentication ends here with a log line and no event;
        // loggingInError is raised for e-mail sign-in only.
        Engine::Log::Info("{}", NameOf(result.status));
        co_return;
    }
    StartRoutine(CredentialSignIn({"playgames", result.serverAuthCode}));
}

void FirebaseLoginController::LoginUserWithGameCenter() {
    if (!auth) {
        Engine::Log::Warning("Game Center: the online platform is not available");
        return;
    }
    StartRoutine(GameCenterRoutine());
}

// Awaits two answers in turn, the local player and then the credential, and hands over to
// CredentialSignIn only when both succeed.
Engine::Routine FirebaseLoginController::GameCenterRoutine() {
    auto authenticated = Backends::GameServices().AuthenticateLocalPlayer();
    const bool signedIn = co_await authenticated;
    Engine::Log::Info("Game Center Initialization Complete - Result: {}", signedIn ? "True" : "False");
    // Without an authenticated local player there is no credential to ask for.
    if (!signedIn) co_return;
    auto request = Backends::GameServices().GameCenterCredential();
    const Backends::CredentialResult result = co_await request;
    if (!result.ok) {
        Engine::Log::Warning("GC Credential Task - Exception: {}", result.error);
        co_return;
    }
    StartRoutine(CredentialSignIn(result.credential));
}

Engine::Routine FirebaseLoginController::CredentialSignIn(Backends::Credential credential) {
    auto request = auth->SignInWithCredential(credential);
    const Backends::AuthResult result = co_await request;
    if (!result.ok) {
        Engine::Log::Warning("Login: Failed to register task with {0}", result.error);
        if (result.cancelled)
            Engine::Log::Info("SignInWithCredentialAsync was canceled.");
        else
            Engine::Log::Info("SignInWithCredentialAsync encountered an error: {}", result.error);
        co_return;
    }
    user = ToUser(result.user);
    Engine::Log::Info("User signed in successfully: {} with ID {}", user->displayName, user->userId);
    // Runs beside this routine and is not awaited: a failed name write is logged there and does
    // not stop the sign-in. During the half second that follows, User() already returns the
    // account while IsLoggedIn() has not yet been set by this sign-in.
    StartRoutine(UpdateDisplayName(user->displayName));
    co_await Engine::Wait(0.5f);
    isLoggedIn = true;
    signedInSuccessfully.Invoke();
}

// Changes the name on the platform only; the local user->displayName is not touched.
Engine::Routine FirebaseLoginController::UpdateDisplayName(std::string displayName) {
    auto request = auth->UpdateDisplayName(displayName);
    const Backends::TaskResult result = co_await request;
    if (!result.ok) Engine::Log::Warning("$Failed to regist task with {0}", result.error);
}

Engine::Routine FirebaseLoginController::WriteUserName(std::string username) {
    // The user id is part of the path, so without a user there is nowhere to write.
    if (!user) co_return;
    // The name as a JSON text; the platform's paths and values are never built into SQL.
    std::string json = "\"";
    for (char c : username) {
        if (c == '"' || c == '\\') json += '\\';
        // Control characters are dropped because JSON does not allow them raw inside a string. The
        // cast matters where char is signed: the UTF-8 bytes of é, 0xC3 0xA9, would read as -61
        // and -87, fall below 32 and be lost. A name such as A"b becomes "A\"b".
        if (static_cast<unsigned char>(c) >= 32) json += c;
    }
    json += "\"";
    // For the user id u1 the path is users/u1/username, so only that child is replaced.
    auto request = Backends::Cloud().SetRawJsonValue("users/" + user->userId + "/username", json);
    const Backends::TaskResult result = co_await request;
    if (!result.ok) Engine::Log::Warning("Failed to register with {0}", result.error);
}

void FirebaseLoginController::SaveUserData(const std::string& username) {
    if (!auth) return;
    // The two writes are independent: either can fail or finish first without affecting the other.
    StartRoutine(UpdateDisplayName(username));
    StartRoutine(WriteUserName(username));
}

// Leaves user unchanged, so UserId() stays empty unless an earlier sign-in or registration filled
// it.
void FirebaseLoginController::InvokeLoggedInSuccessfully() {
    isLoggedIn = true;
    signedInSuccessfully.Invoke();
}

// The local state is cleared within the call, even without a platform, and only the event waits
// for a later frame. Listeners therefore find User() empty unless someone has signed in or
// registered in between.
void FirebaseLoginController::SignOutUser() {
    if (auth) auth->SignOut();
    // Nobody is signed in any more: the save stops being copied.
    user.reset();
    isLoggedIn = false;
    Engine::Ref<FirebaseLoginController> self(this);
    OnlineServices::OnLaterFrame([self] {
        if (self) self->userSignedOut.Invoke();
    });
}

}  // namespace Kiro::Online
