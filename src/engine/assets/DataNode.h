#pragma once
// Content as read from a YAML file: scalars, maps and lists, each with its file and line, so that every
// fault can point at the line that caused it. Files are parsed once; nothing else touches YAML.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A fault in content: "assets/templates/coin.yaml:12: radius: expected a number".
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, int line, std::string field, std::string message);
    const std::string& File() const { return file; }
    int Line() const { return line; }
    const std::string& Field() const { return field; }
    const std::string& Message() const { return message; }

private:
    std::string file;
    int line;
    std::string field;
    std::string message;
};

class DataNode {
public:
    enum class Kind { Null, Scalar, Map, List };

    /// Parses a whole file; throws ContentError on a syntax fault.
    static DataNode ParseFile(const std::string& path);
    static DataNode ParseText(std::string_view text, const std::string& fileName);

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsMap() const { return kind == Kind::Map; }
    bool IsList() const { return kind == Kind::List; }
    int Line() const { return line; }
    const std::string& File() const { return *file; }
    const std::shared_ptr<const std::string>& FilePtr() const { return file; }

    const std::string& Scalar() const { return scalar; }
    /// A scalar written as a string ("text" in JSON, quoted in YAML) rather than a number or a word.
    bool Quoted() const { return quoted; }
    /// Map entries in file order.
    const std::vector<std::pair<std::string, DataNode>>& Entries() const { return entries; }
    const DataNode* Get(std::string_view key) const;
    /// List items.
    const std::vector<DataNode>& Items() const { return items; }
    std::size_t Size() const { return kind == Kind::List ? items.size() : entries.size(); }

    // Typed reads; each throws ContentError naming `field` when the value does not fit.
    bool AsBool(std::string_view field) const;
    long long AsInt(std::string_view field) const;
    double AsDouble(std::string_view field) const;
    const std::string& AsString(std::string_view field) const;

    [[noreturn]] void Fail(std::string_view field, std::string_view message) const;

    // Building (the parser, and code that assembles content).
    static DataNode MakeScalar(std::string value, int line, std::shared_ptr<const std::string> file,
                               bool quoted = false);
    static DataNode MakeNull(int line, std::shared_ptr<const std::string> file);
    static DataNode MakeMap(int line, std::shared_ptr<const std::string> file);
    static DataNode MakeList(int line, std::shared_ptr<const std::string> file);
    void Add(std::string key, DataNode value) { entries.emplace_back(std::move(key), std::move(value)); }
    void Add(DataNode value) { items.push_back(std::move(value)); }
    /// Sets or replaces a map entry.
    void Set(std::string_view key, DataNode value);

private:
    Kind kind = Kind::Null;
    int line = 0;
    std::shared_ptr<const std::string> file = std::make_shared<const std::string>("");
    std::string scalar;
    bool quoted = false;
    std::vector<std::pair<std::string, DataNode>> entries;
    std::vector<DataNode> items;
};

}  // namespace Engine
