#pragma once
// The account screen: an e-mail sign-in form and a registration form, the game services' sign-in
// buttons of the phone it runs on, and the sign-in service's messages. Nothing in the game opens it; it
// acts wherever it is placed and enabled, and announces a finished sign-in 2 s after the service's.
// Password fields are masked, and a password goes nowhere but to the sign-in service.

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Button;
class InputField;
class Text;
}  // namespace Engine
namespace Kiro::Online {
class IFirebaseLogin;
}

namespace Kiro::UI {

class LoginController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The sign-in is done (no one in the game listens).
    Engine::Event<> LoggedInSuccessfully;

    Engine::Ref<Engine::Object> loginScreenObj, registerScreenObj;
    Engine::Ref<Engine::InputField> emailLoginField, passwordLoginField;
    Engine::Ref<Engine::Text> warningLoginText, confirmLoginText;
    Engine::Ref<Engine::Button> loginBtn;
    Engine::Ref<Engine::InputField> usernameRegisterField, emailRegisterField, passwordRegisterField,
        passwordVerifyField;
    Engine::Ref<Engine::Text> warningRegisterText;
    Engine::Ref<Engine::Button> registerBtn;
    /// The sign-in choice; the e-mail one shows the sign-in form.
    Engine::Ref<Engine::Button> emailLoginBtn, playGamesLoginBtn, gameCenterLoginBtn;
    /// The controls that switch between the forms and close the screen.
    Engine::Ref<Engine::Button> showRegisterBtn, showLoginBtn, closeBtn;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Login();
    void Register();
    void ShowLogin();
    void ShowRegister();
    void Close();
    void OnLoggingInError(const std::string& message);
    void OnRegisterError(const std::string& message);
    void OnRegisterSuccess();
    void OnSignedIn();
    Engine::Routine AnnounceSignIn();

    Engine::Ref<Online::IFirebaseLogin> firebaseLoginCtrl;
};

}  // namespace Kiro::UI
