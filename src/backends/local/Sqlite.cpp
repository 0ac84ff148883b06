/*
 * Wraps one SQLite connection: callers pass SQL with bound values and get rows of optional texts
 * back. Open builds the connection in a local Handle, checks the file and runs the schema, and
 * hands it to the member only when all of that has succeeded. Run and Query both go through
 * Prepare for a bound statement, which Query then steps to its end and finalizes on success and
 * failure alike.
 */
#include "backends/local/Sqlite.h"

#include <sqlite3.h>

namespace Backends::Local {

// Owns the connection: each early return in Open drops its Handle and so closes the connection,
// even one that sqlite3_open_v2 handed out along with an error.
struct SqliteFile::Handle {
    sqlite3* db = nullptr;
    ~Handle() {
        if (db) sqlite3_close_v2(db);
    }
};

namespace {

// SQLite leaves the connection null when it could not allocate one, so there is nothing to ask for
// a message then.
std::string Message(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

/// The statement with its parameters bound, or null with `error` set.
sqlite3_stmt* Prepare(sqlite3* db, std::string_view sql, const std::vector<SqlValue>& params,
                      std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
        error = Message(db);
        return nullptr;
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1, so params[0] goes to the first `?`.
        const int at = static_cast<int>(i) + 1;
        int rc = SQLITE_OK;
        // SQLITE_TRANSIENT makes SQLite copy the text, so the statement does not depend on how
        // long `params` lives.
        if (auto* text = std::get_if<std::string>(&params[i]))
            rc = sqlite3_bind_text(stmt, at, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        else if (auto* number = std::get_if<std::int64_t>(&params[i]))
            rc = sqlite3_bind_int64(stmt, at, *number);
        else
            rc = sqlite3_bind_null(stmt, at);
        if (rc != SQLITE_OK) {
            // Read before the finalize, since a later call on the connection can replace its
            // message.
            error = Message(db);
            sqlite3_finalize(stmt);
            return nullptr;
        }
    }
    return stmt;
}

}  // namespace

SqliteFile::SqliteFile() = default;
SqliteFile::~SqliteFile() = default;

bool SqliteFile::Open(const std::string& path, std::string_view schema, std::string& error) {
    Close();
    auto h = std::make_unique<Handle>();
    if (sqlite3_open_v2(path.c_str(), &h->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        error = path + ": " + Message(h->db);
        return false;
    }
    // A call that meets another connection's lock keeps trying for up to 200 ms before it reports
    // busy.
    sqlite3_busy_timeout(h->db, 200);
    // A damaged file answers the check with something other than "ok", or fails it outright.
    sqlite3_stmt* check = Prepare(h->db, "PRAGMA quick_check", {}, error);
    if (!check) {
        error = path + ": " + error;
        return false;
    }
    std::string verdict;
    if (sqlite3_step(check) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(check, 0);
        verdict = text ? reinterpret_cast<const char*>(text) : "";
    } else {
        verdict = Message(h->db);
    }
    sqlite3_finalize(check);
    if (verdict != "ok") {
        error = path + " is damaged: " + verdict;
        return false;
    }
    char* failure = nullptr;
    // sqlite3_exec needs a terminated string, which a string_view does not promise.
    const std::string statements(schema);
    if (sqlite3_exec(h->db, statements.c_str(), nullptr, nullptr, &failure) != SQLITE_OK) {
        error = path + ": " + (failure ? failure : Message(h->db));
        sqlite3_free(failure);
        return false;
    }
    handle = std::move(h);
    return true;
}

bool SqliteFile::IsOpen() const { return handle != nullptr; }

void SqliteFile::Close() { handle.reset(); }

bool SqliteFile::Run(std::string_view sql, const std::vector<SqlValue>& params, std::string& error) {
    return Query(sql, params, error).has_value();
}

std::optional<std::vector<SqlRow>> SqliteFile::Query(std::string_view sql,
                                                     const std::vector<SqlValue>& params,
                                                     std::string& error) {
    if (!handle) {
        error = "the database is not open";
        return std::nullopt;
    }
    sqlite3_stmt* stmt = Prepare(handle->db, sql, params, error);
    if (!stmt) return std::nullopt;
    std::vector<SqlRow> rows;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        SqlRow row;
        const int columns = sqlite3_column_count(stmt);
        for (int c = 0; c < columns; ++c) {
            // The text is asked for before its byte count, so the count is that of the converted
            // text. An integer 5 comes back as "5", a NULL as nullopt.
            const auto* text = sqlite3_column_text(stmt, c);
            if (text)
                row.emplace_back(std::string(reinterpret_cast<const char*>(text),
                                             static_cast<std::size_t>(sqlite3_column_bytes(stmt, c))));
            else
                row.emplace_back(std::nullopt);
        }
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) error = Message(handle->db);
    sqlite3_finalize(stmt);
    // A failure part-way through drops the rows read so far.
    if (rc != SQLITE_DONE) return std::nullopt;
    return rows;
}

// A SELECT leaves SQLite's count as it was, so this still tells of the last write after one.
int SqliteFile::Changes() const { return handle ? sqlite3_changes(handle->db) : 0; }

}  // namespace Backends::Local
