/*
 * Drives a login form and a registration form on top of a sign-in service found through the
 * service locator. Button clicks become requests to the service, which answers through four
 * events: signed in, login error, registered and registration error. The handlers of those events
 * change the messages and forms, so no request method handles a result itself. Click and service
 * subscriptions are made in OnEnable and dropped in OnDisable. A successful sign-in hides the
 * sign-in choices and starts a routine that raises LoggedInSuccessfully after a delay.
 */
#include "screens/debug/LoginController.h"

#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/device/Application.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/login/IFirebaseLogin.h"

namespace Kiro::UI {

REGISTER_COMPONENT(LoginController, "Kiro.UI.LoginController");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
// These helpers skip references that are not set, so callers can pass optional or unfilled fields
// without checking them first.
void Show(const Engine::Ref<Engine::Text>& text, bool shown) {
    if (text) text->object().SetActive(shown);
}
void Show(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (button) button->object().SetActive(shown);
}
void Clear(const Engine::Ref<Engine::InputField>& field) {
    if (field) field->SetText("", false);
}
std::string TextOf(const Engine::Ref<Engine::InputField>& field) {
    return field ? field->text : std::string();
}
}  // namespace

void LoginController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(loginScreenObj));
    fields.Required(FIELD(registerScreenObj));
    fields.Required(FIELD(emailLoginField));
    fields.Required(FIELD(passwordLoginField));
    fields.Required(FIELD(warningLoginText));
    fields.Required(FIELD(confirmLoginText));
    fields.Required(FIELD(loginBtn));
    fields.Required(FIELD(usernameRegisterField));
    fields.Required(FIELD(emailRegisterField));
    fields.Required(FIELD(passwordRegisterField));
    fields.Required(FIELD(passwordVerifyField));
    fields.Required(FIELD(warningRegisterText));
    fields.Required(FIELD(registerBtn));
    fields.Required(FIELD(emailLoginBtn));
    fields.Required(FIELD(playGamesLoginBtn));
    fields.Required(FIELD(gameCenterLoginBtn));
    fields.Optional(FIELD(showRegisterBtn));
    fields.Optional(FIELD(showLoginBtn));
    fields.Optional(FIELD(closeBtn));
}

void LoginController::OnCreate() {
    firebaseLoginCtrl = ServiceLocator::Find<Online::IFirebaseLogin>();
    using Engine::Application::RuntimePlatform;
    const auto platform = Engine::Application::Platform();
    // E-mail is offered on every platform. On Android the Play Games button joins it, on iPhone
    // the Game Center button, and elsewhere both stay hidden. This runs only at creation, so a
    // later OnEnable does not bring back buttons that OnSignedIn has hidden.
    Show(emailLoginBtn, true);
    Show(playGamesLoginBtn, platform == RuntimePlatform::Android);
    Show(gameCenterLoginBtn, platform == RuntimePlatform::IPhone);
}

void LoginController::OnEnable() {
    if (loginBtn) loginBtn->onClick.Subscribe(this, &LoginController::Login);
    if (registerBtn) registerBtn->onClick.Subscribe(this, &LoginController::Register);
    // Without the service the two platform buttons get no handler, while the buttons that switch
    // forms or close the screen still work. The two click lambdas hold their own reference to the
    // service and do not use this component.
    if (firebaseLoginCtrl) {
        if (playGamesLoginBtn)
            playGamesLoginBtn->onClick.Subscribe(this, 0, [s = firebaseLoginCtrl] {
                if (s) s->LoginUserWithPlayGames();
            });
        if (gameCenterLoginBtn)
            gameCenterLoginBtn->onClick.Subscribe(this, 0, [s = firebaseLoginCtrl] {
                if (s) s->LoginUserWithGameCenter();
            });
        firebaseLoginCtrl->SignedInSuccessfully().Subscribe(this, &LoginController::OnSignedIn);
        firebaseLoginCtrl->LoggingInError().Subscribe(this, &LoginController::OnLoggingInError);
        firebaseLoginCtrl->RegisterSuccess().Subscribe(this, &LoginController::OnRegisterSuccess);
        firebaseLoginCtrl->RegisterError().Subscribe(this, &LoginController::OnRegisterError);
    }
    if (emailLoginBtn) emailLoginBtn->onClick.Subscribe(this, &LoginController::ShowLogin);
    if (showLoginBtn) showLoginBtn->onClick.Subscribe(this, &LoginController::ShowLogin);
    if (showRegisterBtn) showRegisterBtn->onClick.Subscribe(this, &LoginController::ShowRegister);
    if (closeBtn) closeBtn->onClick.Subscribe(this, &LoginController::Close);
    for (auto* field : {&emailLoginField, &passwordLoginField, &usernameRegisterField, &emailRegisterField,
                        &passwordRegisterField, &passwordVerifyField})
        Clear(*field);
    // Only the login form's messages are reset here; ShowRegister hides the registration warning
    // when it opens that form.
    Show(warningLoginText, false);
    Show(confirmLoginText, false);
}

void LoginController::OnDisable() {
    // The clicks are cleared as a whole, which also covers the two lambdas that have no method to
    // unsubscribe by. OnEnable has to subscribe all eight buttons again.
    for (auto* button : {&loginBtn, &registerBtn, &playGamesLoginBtn, &gameCenterLoginBtn, &emailLoginBtn,
                         &showLoginBtn, &showRegisterBtn, &closeBtn})
        if (*button) (*button)->onClick.Clear();
    if (firebaseLoginCtrl) {
        // The service is shared through the locator, so just this component's own handlers are
        // taken off its events.
        firebaseLoginCtrl->SignedInSuccessfully().Unsubscribe(this, &LoginController::OnSignedIn);
        firebaseLoginCtrl->LoggingInError().Unsubscribe(this, &LoginController::OnLoggingInError);
        firebaseLoginCtrl->RegisterSuccess().Unsubscribe(this, &LoginController::OnRegisterSuccess);
        firebaseLoginCtrl->RegisterError().Unsubscribe(this, &LoginController::OnRegisterError);
    }
}

// Sends whatever the fields hold, without checking it here. The outcome arrives later in
// OnSignedIn or OnLoggingInError.
void LoginController::Login() {
    if (firebaseLoginCtrl)
        firebaseLoginCtrl->LoginUserWithEmail(TextOf(emailLoginField), TextOf(passwordLoginField));
}

void LoginController::Register() {
    // A mistyped password would lock the player out of the new account.
    if (TextOf(passwordRegisterField) != TextOf(passwordVerifyField)) {
        // The mismatch takes the same path as an error from the service, so both appear in
        // warningRegisterText, and no request is sent.
        OnRegisterError("Passwords do not match");
        return;
    }
    if (firebaseLoginCtrl)
        firebaseLoginCtrl->RegisterUserWithEmail(TextOf(emailRegisterField), TextOf(passwordRegisterField),
                                                 TextOf(usernameRegisterField));
}

// Reached from the e-mail choice, from the switch button and after a successful registration. It
// leaves the login messages as they are, so an earlier login warning can still be showing.
void LoginController::ShowLogin() {
    if (registerScreenObj) registerScreenObj->SetActive(false);
    if (loginScreenObj) loginScreenObj->SetActive(true);
}

void LoginController::ShowRegister() {
    if (loginScreenObj) loginScreenObj->SetActive(false);
    if (registerScreenObj) registerScreenObj->SetActive(true);
    Show(warningRegisterText, false);
}

void LoginController::Close() { object().SetActive(false); }

void LoginController::OnLoggingInError(const std::string& message) {
    if (warningLoginText) warningLoginText->SetText(message);
    // The warning and the confirmation exclude each other: this handler shows the first and hides
    // the second, and OnSignedIn does the reverse.
    Show(warningLoginText, true);
    Show(confirmLoginText, false);
}

void LoginController::OnRegisterError(const std::string& message) {
    if (warningRegisterText) warningRegisterText->SetText(message);
    Show(warningRegisterText, true);
}

void LoginController::OnRegisterSuccess() {
    // The new account is not signed in: the player logs in next.
    Show(warningRegisterText, false);
    ShowLogin();
}

void LoginController::OnSignedIn() {
    Show(warningLoginText, false);
    Show(confirmLoginText, true);
    Show(emailLoginBtn, false);
    Show(playGamesLoginBtn, false);
    Show(gameCenterLoginBtn, false);
    // The announcement runs as a routine so that this handler returns to the service at once; the
    // confirmation is already showing during the wait.
    StartRoutine(AnnounceSignIn());
}

Engine::Routine LoginController::AnnounceSignIn() {
    co_await Engine::Wait(2);
    LoggedInSuccessfully.Invoke();
}

}  // namespace Kiro::UI
