/*
 * Turns YAML text into a tree of DataNode values and reads typed values back out of it. ParseFile
 * hands the file's bytes to ParseText, which lets yaml-cpp parse them and has Convert copy the
 * result recursively. The nodes of one parse share a single file name string, so a node copied out
 * of the tree can still name its source when a typed read fails with ContentError.
 */
#include "engine/assets/DataNode.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace Engine {

// The base class is initialised first, so the text is formatted before the members move the
// parameters away.
ContentError::ContentError(std::string file_, int line_, std::string field_, std::string message_)
    : std::runtime_error(field_.empty() ? fmt::format("{}:{}: {}", file_, line_, message_)
                                        : fmt::format("{}:{}: {}: {}", file_, line_, field_, message_)),
      file(std::move(file_)),
      line(line_),
      field(std::move(field_)),
      message(std::move(message_)) {}

namespace {

DataNode Convert(const YAML::Node& n, const std::shared_ptr<const std::string>& file) {
    int line = n.Mark().line + 1;
    switch (n.Type()) {
        case YAML::NodeType::Scalar:
            return DataNode::MakeScalar(n.Scalar(), line, file);
        case YAML::NodeType::Sequence: {
            auto list = DataNode::MakeList(line, file);
            for (const auto& item : n) list.Add(Convert(item, file));
            return list;
        }
        case YAML::NodeType::Map: {
            auto map = DataNode::MakeMap(line, file);
            for (const auto& kv : n) {
                const auto& key = kv.first.Scalar();
                // Get returns the first match, so without this check the later value would be
                // silently ignored. The fault names the line of the second key.
                if (map.Get(key)) throw ContentError(*file, kv.first.Mark().line + 1, key, "appears twice");
                map.Add(key, Convert(kv.second, file));
            }
            return map;
        }
        default:
            return DataNode::MakeNull(line, file);
    }
}

}  // namespace

DataNode DataNode::ParseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path, 0, "", "cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseText(ss.str(), path);
}

DataNode DataNode::ParseText(std::string_view text, const std::string& fileName) {
    auto file = std::make_shared<const std::string>(fileName);
    try {
        YAML::Node root = YAML::Load(std::string(text));
        DataNode node = Convert(root, file);
        node.file = file;
        return node;
    } catch (const YAML::Exception& e) {
        // Only yaml-cpp's own exceptions are translated here; a ContentError from Convert passes
        // through with its own line.
        throw ContentError(fileName, e.mark.line + 1, "", e.msg);
    }
}

const DataNode* DataNode::Get(std::string_view key) const {
    // The result points into `entries`, so adding to this map may invalidate it.
    for (auto& [k, v] : entries)
        if (k == key) return &v;
    return nullptr;
}

void DataNode::Fail(std::string_view field, std::string_view message) const {
    throw ContentError(*file, line, std::string(field), std::string(message));
}

bool DataNode::AsBool(std::string_view field) const {
    if (kind == Kind::Scalar) {
        if (scalar == "true" || scalar == "yes" || scalar == "on") return true;
        if (scalar == "false" || scalar == "no" || scalar == "off") return false;
    }
    // Words are matched exactly, so "True" and "1" end here, as do nulls, maps and lists. Fail
    // does not return.
    Fail(field, "expected true or false");
}

long long DataNode::AsInt(std::string_view field) const {
    if (kind == Kind::Scalar) {
        long long v = 0;
        auto [p, ec] = std::from_chars(scalar.data(), scalar.data() + scalar.size(), v);
        // The whole text must be consumed: "12px" and "3.5" stop early and are refused, and a
        // value too large for long long sets `ec`.
        if (ec == std::errc() && p == scalar.data() + scalar.size()) return v;
    }
    Fail(field, "expected a whole number");
}

double DataNode::AsDouble(std::string_view field) const {
    if (kind == Kind::Scalar) {
        double v = 0;
        auto [p, ec] = std::from_chars(scalar.data(), scalar.data() + scalar.size(), v);
        // Exponents are accepted, so "1e3" gives 1000.
        if (ec == std::errc() && p == scalar.data() + scalar.size()) return v;
    }
    Fail(field, "expected a number");
}

const std::string& DataNode::AsString(std::string_view field) const {
    if (kind != Kind::Scalar) Fail(field, "expected a text");
    return scalar;
}

DataNode DataNode::MakeScalar(std::string value, int line, std::shared_ptr<const std::string> file,
                              bool quoted) {
    DataNode n;
    n.kind = Kind::Scalar;
    n.quoted = quoted;
    n.scalar = std::move(value);
    n.line = line;
    n.file = std::move(file);
    return n;
}

DataNode DataNode::MakeNull(int line, std::shared_ptr<const std::string> file) {
    DataNode n;
    n.line = line;
    n.file = std::move(file);
    return n;
}

DataNode DataNode::MakeMap(int line, std::shared_ptr<const std::string> file) {
    DataNode n;
    n.kind = Kind::Map;
    n.line = line;
    n.file = std::move(file);
    return n;
}

DataNode DataNode::MakeList(int line, std::shared_ptr<const std::string> file) {
    DataNode n;
    n.kind = Kind::List;
    n.line = line;
    n.file = std::move(file);
    return n;
}

void DataNode::Set(std::string_view key, DataNode value) {
    // A replaced entry keeps its place and a new one goes to the end, which preserves the order of
    // the others.
    for (auto& [k, v] : entries)
        if (k == key) {
            v = std::move(value);
            return;
        }
    entries.emplace_back(std::string(key), std::move(value));
}

}  // namespace Engine
