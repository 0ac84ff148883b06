#pragma once
// The cloud platform on this device: accounts, the remembered sign-in and the realtime database, all in
// cloud.sqlite in the data folder, through bound parameters. Passwords are kept only as libsodium
// password hashes, worked out off the main thread. Accounts of the game services are made on their
// first sign-in from the code the local game services issued. A node under "users/" is written and read
// only by its own user. Without a network every request fails; a damaged file is left as it is and
// fails them too. A test can make it fail in other ways.

#include <memory>
#include <string>

#include "backends/ICloudBackend.h"

namespace Backends::Local {

class LocalCloud : public ICloudBackend {
public:
    static constexpr const char* FileName = "cloud.sqlite";

    /// The cost of a password hash: what a phone can afford at sign-in, or the least there is (tests).
    enum class HashStrength { Interactive, Minimal };

    enum class Fault {
        None,
        NoAnswer,  // account requests never answer
    };

    LocalCloud();
    ~LocalCloud() override;

    std::optional<CloudAccount> CurrentUser() override;
    Engine::Request<AuthResult> SignInWithEmail(std::string_view email, std::string_view password) override;
    Engine::Request<AuthResult> CreateUserWithEmail(std::string_view email,
                                                    std::string_view password) override;
    Engine::Request<AuthResult> SignInWithCredential(const Credential& credential) override;
    Engine::Request<TaskResult> UpdateDisplayName(std::string_view displayName) override;
    void SignOut() override;
    Engine::Request<TaskResult> SetRawJsonValue(std::string_view path, std::string_view json) override;
    Engine::Request<ValueResult> GetValue(std::string_view path) override;

    HashStrength hashStrength = HashStrength::Interactive;
    Fault fault = Fault::None;
    /// Passwords shorter than this are weak.
    int minimumPasswordLength = 6;

    struct Store;

private:
    TaskResult Write(const std::string& node, const std::string& value);

    std::shared_ptr<Store> store;
};

}  // namespace Backends::Local
