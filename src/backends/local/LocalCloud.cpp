/*
 * Plays the cloud platform on one SQLite file that the Store opens at its first use. Requests are
 * answered on a later frame; password hashing runs on a worker thread, which never touches the
 * database. A successful sign-in or registration ends by writing the session row, and reads,
 * writes and name changes take their user from that row at the moment of the call. Answers hold
 * the Store weakly, so one that arrives after the LocalCloud has gone reports an error instead of
 * using it.
 */
#include "backends/local/LocalCloud.h"

#include <sodium.h>

#include <chrono>
#include <future>
#include <optional>
#include <utility>

#include "backends/Backends.h"
#include "backends/local/Later.h"
#include "backends/local/Sqlite.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/device/Application.h"
#include "engine/device/Files.h"
#include "engine/device/Log.h"

namespace Backends::Local {

namespace {

constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS accounts ("
    " user_id TEXT PRIMARY KEY,"
    " email TEXT UNIQUE COLLATE NOCASE,"
    " display_name TEXT NOT NULL DEFAULT '',"
    " password_hash TEXT,"
    " provider TEXT,"
    " provider_id TEXT,"
    " UNIQUE (provider, provider_id));"
    "CREATE TABLE IF NOT EXISTS session (slot INTEGER PRIMARY KEY CHECK (slot = 1), user_id TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY, value TEXT NOT NULL);";

AuthResult AuthFailed(int code, std::string error) {
    AuthResult r;
    r.errorCode = code;
    r.error = std::move(error);
    return r;
}

TaskResult TaskFailed(std::string error) { return {false, std::move(error)}; }

/// One "@" between a local part and a domain with a dot inside it; no spaces.
bool ValidEmail(std::string_view email) {
    auto at = email.find('@');
    if (at == std::string_view::npos || at == 0 || email.find('@', at + 1) != std::string_view::npos)
        return false;
    auto domain = email.substr(at + 1);
    auto dot = domain.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= domain.size() || domain.back() == '.')
        return false;
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative there and be
    // refused like control characters.
    for (char c : email)
        if (static_cast<unsigned char>(c) <= 32 || c == 127) return false;
    return true;
}

/// What an e-mail sign-in and a registration both refuse before looking at any account.
std::optional<AuthResult> RefusedCredentials(std::string_view email, std::string_view password) {
    if (!Engine::Application::NetworkReachable())
        return AuthFailed(AuthError::Failure, "the network is unreachable");
    if (email.empty()) return AuthFailed(AuthError::MissingEmail, "no e-mail given");
    if (password.empty()) return AuthFailed(AuthError::MissingPassword, "no password given");
    if (!ValidEmail(email)) return AuthFailed(AuthError::InvalidEmail, "the e-mail is badly formatted");
    return std::nullopt;
}

/// Segments of letters, digits, '-' and '_' (and the characters of a generated id), joined by '/'.
bool ValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/' ||
        path.find("//") != std::string_view::npos)
        return false;
    for (char c : path) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '/';
        if (!ok) return false;
    }
    return true;
}

/// Only the user a node under "users/" is named after may touch it.
bool Allowed(std::string_view path, const std::string& userId) {
    constexpr std::string_view users = "users/";
    // Writing a node deletes its children, so a write to "users" itself would wipe the data of
    // every user.
    if (path == "users") return false;
    if (!path.starts_with(users)) return true;
    auto rest = path.substr(users.size());
    // In "users/abc/save" the owner is "abc"; for "users/abc" find gives npos and substr takes the
    // whole rest.
    auto owner = rest.substr(0, rest.find('/'));
    return owner == userId;
}

// Needs sodium_init to have run, which Store::Open sees to. The size less one leaves out the
// closing zero of the array, so the 62 characters are equally likely.
std::string NewUserId() {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id;
    for (int i = 0; i < 28; ++i) id += alphabet[randombytes_uniform(sizeof alphabet - 1)];
    return id;
}

/// Wipes a copy of a password once it is no longer needed.
struct Secret {
    std::string text;
    explicit Secret(std::string_view value) : text(value) {}
    // Callers share one Secret through a shared_ptr: std::function needs copyable callables, and
    // sharing avoids a second copy of the text to wipe.
    Secret(const Secret&) = delete;
    ~Secret() { sodium_memzero(text.data(), text.size()); }
};

/// A request answered on the main thread once `work`, run on a worker thread, is done. Unattended (the
/// scripted player, tests) the next frame waits for it, as loads without a window arrive on the next
/// frame: a script's timing does not depend on the machine's speed.
template <class T, class R>
Engine::Request<T> AfterWork(std::function<R()> work, std::function<T(R)> finish) {
    auto state = std::make_shared<typename Engine::Request<T>::State>();
    // The future sits in a shared_ptr because both callbacks below hold it and a std::function
    // must be copyable. `work` runs on another thread, so it must own whatever it uses.
    auto future = std::make_shared<std::future<R>>(std::async(std::launch::async, std::move(work)));
    Engine::Assets::Get().AddPending(
        [future] {
            if (Engine::Application::IsBatchMode()) future->wait();
            return future->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        },
        [state, future, finish = std::move(finish)] { state->Complete(true, finish(future->get())); });
    return Engine::Request<T>(state);
}

}  // namespace

// The database and session behind LocalCloud, in an object of its own so that pending answers can
// outlive the LocalCloud and notice it through a weak pointer.
struct LocalCloud::Store {
    SqliteFile db;

    // Cheap to repeat, so callers open just before use; after a failure the next call tries again.
    // libsodium starts first because ids and hashes depend on it.
    bool Open(std::string& error) {
        if (db.IsOpen()) return true;
        if (sodium_init() < 0) {
            error = "libsodium could not start";
            return false;
        }
        if (!db.Open(Engine::Files::DataPath(FileName), Schema, error)) {
            Engine::Log::Error("cloud: {}", error);
            return false;
        }
        return true;
    }

    // `where` is pasted into the SQL, so it must be fixed text from this file; outside values
    // belong in `params`. A failed query and an empty result both give nullopt, and the error text
    // is dropped.
    std::optional<CloudAccount> Account(std::string_view where, const std::vector<SqlValue>& params) {
        std::string error;
        auto rows = db.Query(
            std::string("SELECT user_id, display_name, email FROM accounts WHERE ") + std::string(where),
            params, error);
        if (!rows || rows->empty()) return std::nullopt;
        auto& row = rows->front();
        return CloudAccount{row[0].value_or(""), row[1].value_or(""), row[2].value_or("")};
    }

    // With no session row the inner SELECT is NULL, which equals no user_id, so nobody is signed
    // in. A file that cannot be opened gives the same answer.
    std::optional<CloudAccount> Current() {
        std::string error;
        if (!Open(error)) return std::nullopt;
        return Account("user_id = (SELECT user_id FROM session WHERE slot = 1)", {});
    }

    bool Remember(const std::string& userId, std::string& error) {
        return db.Run("INSERT OR REPLACE INTO session (slot, user_id) VALUES (1, ?)", {userId}, error);
    }
};

LocalCloud::LocalCloud() : store(std::make_shared<Store>()) {}
LocalCloud::~LocalCloud() = default;

std::optional<CloudAccount> LocalCloud::CurrentUser() { return store->Current(); }

// Refusals found here are answered without a worker; only the slow check of the hash leaves the
// calling thread. The session changes only after the password matched, so a failed attempt keeps
// whoever was signed in.
Engine::Request<AuthResult> LocalCloud::SignInWithEmail(std::string_view email, std::string_view password) {
    if (fault == Fault::NoAnswer) return NeverAnswered<AuthResult>();
    AuthResult early;
    std::string error;
    std::optional<std::string> hash;
    if (auto refused = RefusedCredentials(email, password))
        early = *refused;
    else if (!store->Open(error))
        early = AuthFailed(AuthError::Failure, error);
    else {
        auto rows = store->db.Query("SELECT password_hash FROM accounts WHERE email = ?",
                                    {std::string(email)}, error);
        if (!rows)
            early = AuthFailed(AuthError::Failure, error);
        else if (rows->empty() || !rows->front()[0])
            early = AuthFailed(AuthError::UserNotFound, "there is no user with this e-mail");
        else
            hash = *rows->front()[0];
    }
    // The branches that filled `early` left `hash` empty, so this one test covers them.
    if (!hash) return AnswerLater<AuthResult>([early] { return early; });

    auto secret = std::make_shared<Secret>(password);
    std::weak_ptr<Store> weak = store;
    return AfterWork<AuthResult, bool>(
        [secret, hash = *hash] {
            // The hash text carries its own salt and cost, so this works for accounts made at
            // either HashStrength.
            return crypto_pwhash_str_verify(hash.c_str(), secret->text.data(), secret->text.size()) == 0;
        },
        [weak, address = std::string(email)](bool matches) {
            auto s = weak.lock();
            if (!s) return AuthFailed(AuthError::Failure, "the platform has gone");
            if (!matches) return AuthFailed(AuthError::WrongPassword, "the password is wrong");
            auto user = s->Account("email = ?", {address});
            std::string error;
            if (!user) return AuthFailed(AuthError::UserNotFound, "the account has gone");
            if (!s->Remember(user->userId, error)) return AuthFailed(AuthError::Failure, error);
            AuthResult r;
            r.ok = true;
            r.user = *user;
            return r;
        });
}

// The e-mail is looked up before hashing to refuse early, but the UNIQUE column has the last word:
// two registrations can both pass the lookup while their hashes are still being worked out.
Engine::Request<AuthResult> LocalCloud::CreateUserWithEmail(std::string_view email,
                                                            std::string_view password) {
    if (fault == Fault::NoAnswer) return NeverAnswered<AuthResult>();
    std::optional<AuthResult> early = RefusedCredentials(email, password);
    std::string error;
    if (!early) {
        if (static_cast<int>(password.size()) < minimumPasswordLength)
            early = AuthFailed(AuthError::WeakPassword, "the password is too short");
        else if (!store->Open(error))
            early = AuthFailed(AuthError::Failure, error);
        else if (store->Account("email = ?", {std::string(email)}))
            early = AuthFailed(AuthError::EmailAlreadyInUse, "the e-mail is in use by another account");
    }
    if (early) return AnswerLater<AuthResult>([r = *early] { return r; });

    // Copied here so that the worker never touches this object, which may be gone by then.
    const bool minimal = hashStrength == HashStrength::Minimal;
    auto secret = std::make_shared<Secret>(password);
    std::weak_ptr<Store> weak = store;
    return AfterWork<AuthResult, std::optional<std::string>>(
        [secret, minimal]() -> std::optional<std::string> {
            char out[crypto_pwhash_STRBYTES];
            const auto ops = minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
            const auto mem = minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
            if (crypto_pwhash_str(out, secret->text.data(), secret->text.size(), ops, mem) != 0)
                return std::nullopt;
            return std::string(out);
        },
        [weak, address = std::string(email)](std::optional<std::string> hash) {
            auto s = weak.lock();
            if (!s) return AuthFailed(AuthError::Failure, "the platform has gone");
            if (!hash)
                return AuthFailed(AuthError::Failure, "the password could not be hashed (out of memory)");
            const std::string id = NewUserId();
            std::string error;
            if (!s->db.Run("INSERT INTO accounts (user_id, email, password_hash) VALUES (?, ?, ?)",
                           {id, address, *hash}, error)) {
                // Another registration of the same address finished first.
                if (s->Account("email = ?", {address}))
                    return AuthFailed(AuthError::EmailAlreadyInUse,
                                      "the e-mail is in use by another account");
                return AuthFailed(AuthError::Failure, error);
            }
            if (!s->Remember(id, error)) return AuthFailed(AuthError::Failure, error);
            AuthResult r;
            r.ok = true;
            r.user = {id, "", address};
            return r;
        });
}

// No password is involved, so all the work fits in the later answer. The first sign-in of a
// provider's player makes the account; later ones find it by provider and id.
Engine::Request<AuthResult> LocalCloud::SignInWithCredential(const Credential& credential) {
    if (fault == Fault::NoAnswer) return NeverAnswered<AuthResult>();
    std::weak_ptr<Store> weak = store;
    return AnswerLater<AuthResult>([weak, credential] {
        auto s = weak.lock();
        std::string error;
        if (!s) return AuthFailed(AuthError::Failure, "the platform has gone");
        if (!Engine::Application::NetworkReachable())
            return AuthFailed(AuthError::Failure, "the network is unreachable");
        if (!s->Open(error)) return AuthFailed(AuthError::Failure, error);
        // Redeem uses up the code, so the network and the file are checked before it: a failure
        // there leaves the code valid for another try.
        auto player = Backends::GameServices().Redeem(credential);
        if (!player) return AuthFailed(AuthError::InvalidCredential, "the credential is not valid");
        auto user = s->Account("provider = ? AND provider_id = ?", {player->provider, player->playerId});
        // Only a new account takes the player's name, so a name set through UpdateDisplayName
        // survives later sign-ins.
        if (!user) {
            const std::string id = NewUserId();
            if (!s->db.Run(
                    "INSERT INTO accounts (user_id, display_name, provider, provider_id) VALUES (?, ?, ?, ?)",
                    {id, player->displayName, player->provider, player->playerId}, error))
                return AuthFailed(AuthError::Failure, error);
            user = CloudAccount{id, player->displayName, ""};
        }
        if (!s->Remember(user->userId, error)) return AuthFailed(AuthError::Failure, error);
        AuthResult r;
        r.ok = true;
        r.user = *user;
        return r;
    });
}

Engine::Request<TaskResult> LocalCloud::UpdateDisplayName(std::string_view displayName) {
    std::weak_ptr<Store> weak = store;
    // The user is fixed at the call, so signing out before the answer does not change whose name
    // is set. Having a user also means the file was opened, so no Open is needed below.
    auto user = store->Current();
    return AnswerLater<TaskResult>([weak, user, name = std::string(displayName)] {
        auto s = weak.lock();
        if (!s) return TaskFailed("the platform has gone");
        if (!user) return TaskFailed("nobody is signed in");
        if (!Engine::Application::NetworkReachable()) return TaskFailed("the network is unreachable");
        std::string error;
        if (!s->db.Run("UPDATE accounts SET display_name = ? WHERE user_id = ?", {name, user->userId}, error))
            return TaskFailed(error);
        return TaskResult{true, {}};
    });
}

void LocalCloud::SignOut() {
    std::string error;
    if (store->Open(error) && !store->db.Run("DELETE FROM session", {}, error))
        Engine::Log::Error("cloud: could not sign out: {}", error);
}

Engine::Request<TaskResult> LocalCloud::SetRawJsonValue(std::string_view path, std::string_view json) {
    // Written at once, as a platform keeps a write on the device before it syncs; answered later. So a
    // save made while the game quits is kept too.
    const TaskResult result = Write(std::string(path), std::string(json));
    return AnswerLater<TaskResult>([result] { return result; });
}

TaskResult LocalCloud::Write(const std::string& node, const std::string& value) {
    auto user = store->Current();  // the write carries the sign-in of the moment it is made
    if (!Engine::Application::NetworkReachable()) return TaskFailed("the network is unreachable");
    if (!user) return TaskFailed("permission denied: nobody is signed in");
    if (!ValidPath(node)) return TaskFailed("not a valid path: " + node);
    if (!Allowed(node, user->userId)) return TaskFailed("permission denied: " + node);
    // Parsed only as a check: the text is stored as it came, and a parse error becomes a failed
    // result rather than an exception in the caller.
    try {
        Engine::ParseJson(value, node);
    } catch (const std::exception& e) {
        return TaskFailed(std::string("not JSON: ") + e.what());
    }
    auto& db = store->db;
    std::string error;
    // The node's content is replaced whole, the children it had included.
    const bool ok = db.Run("BEGIN", {}, error) &&
                    db.Run("DELETE FROM nodes WHERE path = ?1 OR substr(path, 1, length(?1) + 1) = ?1 || '/'",
                           {node}, error) &&
                    db.Run("INSERT INTO nodes (path, value) VALUES (?, ?)", {node, value}, error) &&
                    db.Run("COMMIT", {}, error);
    if (!ok) {
        // ROLLBACK can fail too, as when BEGIN did, so its message goes elsewhere and the first
        // reason is kept.
        std::string ignored;
        db.Run("ROLLBACK", {}, ignored);
        return TaskFailed(error);
    }
    return TaskResult{true, {}};
}

Engine::Request<ValueResult> LocalCloud::GetValue(std::string_view path) {
    std::weak_ptr<Store> weak = store;
    // Permission is judged by the user at the call, while the value is read when the answer is
    // made and so includes writes made in between.
    auto user = store->Current();
    return AnswerLater<ValueResult>([weak, user, node = std::string(path)] {
        ValueResult r;
        auto s = weak.lock();
        if (!s)
            r.error = "the platform has gone";
        else if (!Engine::Application::NetworkReachable())
            r.error = "the network is unreachable";
        else if (!user)
            r.error = "permission denied: nobody is signed in";
        else if (!ValidPath(node))
            r.error = "not a valid path: " + node;
        else if (!Allowed(node, user->userId))
            r.error = "permission denied: " + node;
        if (!r.error.empty()) return r;
        auto rows = s->db.Query("SELECT value FROM nodes WHERE path = ?", {node}, r.error);
        if (!rows) return r;
        r.ok = true;
        // A node that was never written is a success with `exists` false; a failed query has
        // already returned with its error.
        r.exists = !rows->empty();
        if (r.exists) r.json = rows->front()[0].value_or("");
        return r;
    });
}

}  // namespace Backends::Local
