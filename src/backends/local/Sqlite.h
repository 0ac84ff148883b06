#pragma once
// A SQLite file of the data folder, as the local back ends use it: statements with bound parameters only,
// one connection on the main thread, answers as rows of texts.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Backends::Local {

/// A parameter bound to a `?` of a statement: text, a whole number, or null.
using SqlValue = std::variant<std::monostate, std::string, std::int64_t>;
using SqlRow = std::vector<std::optional<std::string>>;

class SqliteFile {
public:
    SqliteFile();
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    /// Opens (creating it) and checks the file, then runs `schema` (statements without parameters).
    /// False with `error` set when the file cannot be opened or is not a sound database; the file is
    /// left as it was then.
    bool Open(const std::string& path, std::string_view schema, std::string& error);
    bool IsOpen() const;
    void Close();

    /// Runs one statement; false with `error` set when it fails.
    bool Run(std::string_view sql, const std::vector<SqlValue>& params, std::string& error);
    /// The rows of one query; nullopt with `error` set when it fails.
    std::optional<std::vector<SqlRow>> Query(std::string_view sql, const std::vector<SqlValue>& params,
                                             std::string& error);
    /// Rows changed by the last statement.
    int Changes() const;

private:
    struct Handle;
    std::unique_ptr<Handle> handle;
};

}  // namespace Backends::Local
