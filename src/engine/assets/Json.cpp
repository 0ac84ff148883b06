/*
 * Turns JSON text into a DataNode tree and back. ParseJson first scans the raw text for nesting
 * depth, then lets nlohmann parse it, and Convert copies the result into nodes that share one file
 * name. Both kinds of failure it catches from the library leave as ContentError. WriteJson runs
 * the other way: Write walks the tree recursively and appends to a single string. The quoted flag
 * on scalars links the two directions, since it alone decides whether a value is written as a
 * string or as a bare word.
 */
#include "engine/assets/Json.h"

#include <cstdio>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// Deeper than any document the game writes; a damaged file nested thousands deep would otherwise
// exhaust the stack in Convert.
constexpr int MostDepth = 64;

// The line of the first bracket nested deeper than MostDepth, or 0. Brackets inside strings do not count.
int TooDeep(std::string_view text) {
    int depth = 0, line = 1;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (inString) {
            // Skips the escaped character, so that the quote in \" does not end the string and
            // expose later brackets to the count.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 64 open brackets pass; the 65th returns its line.
            if (++depth > MostDepth) return line;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    // Lines count from 1, so 0 is free to mean that nothing was found.
    return 0;
}

DataNode Convert(const Json& j, const std::shared_ptr<const std::string>& file) {
    switch (j.type()) {
        case Json::value_t::object: {
            DataNode map = DataNode::MakeMap(0, file);
            // ordered_json iterates in insertion order, which keeps the keys as the text had them.
            for (auto it = j.begin(); it != j.end(); ++it) map.Add(it.key(), Convert(it.value(), file));
            return map;
        }
        case Json::value_t::array: {
            DataNode list = DataNode::MakeList(0, file);
            for (auto& item : j) list.Add(Convert(item, file));
            return list;
        }
        case Json::value_t::string:
            // The final true marks the scalar as quoted: the string "12" is written back with its
            // quotes, the number 12 without.
            return DataNode::MakeScalar(j.get<std::string>(), 0, file, true);
        case Json::value_t::boolean:
            return DataNode::MakeScalar(j.get<bool>() ? "true" : "false", 0, file);
        case Json::value_t::number_integer:
            return DataNode::MakeScalar(std::to_string(j.get<long long>()), 0, file);
        // The parser stores non-negative integers as unsigned, so values above the signed 64-bit
        // range keep all their digits.
        case Json::value_t::number_unsigned:
            return DataNode::MakeScalar(std::to_string(j.get<unsigned long long>()), 0, file);
        case Json::value_t::number_float:
            return DataNode::MakeScalar(Detail::NumberText(j.get<double>()), 0, file);
        default:
            return DataNode::MakeNull(0, file);
    }
}

void Escape(std::string& out, std::string_view s) {
    out += '"';
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
                else
                    out += c;
        }
    }
    out += '"';
}

void Write(std::string& out, const DataNode& n, int indent, int depth) {
    // Children sit one level deeper than the closing bracket: with indent 4 at depth 1, 8 spaces
    // against 4.
    std::string pad(static_cast<std::size_t>(indent * (depth + 1)), ' ');
    std::string closePad(static_cast<std::size_t>(indent * depth), ' ');
    switch (n.GetKind()) {
        case DataNode::Kind::Null:
            out += "null";
            break;
        case DataNode::Kind::Scalar:
            // An unquoted empty scalar becomes null, as a key with nothing after its colon would
            // not be JSON.
            if (n.Quoted())
                Escape(out, n.Scalar());
            else
                out += n.Scalar().empty() ? "null" : n.Scalar();
            break;
        case DataNode::Kind::Map: {
            if (n.Entries().empty()) {
                out += "{}";
                break;
            }
            out += "{\n";
            bool first = true;
            for (auto& [key, value] : n.Entries()) {
                // The comma goes before every entry but the first, so none trails the last one.
                if (!first) out += ",\n";
                first = false;
                out += pad;
                Escape(out, key);
                out += ": ";
                Write(out, value, indent, depth + 1);
            }
            out += "\n" + closePad + "}";
            break;
        }
        case DataNode::Kind::List: {
            if (n.Items().empty()) {
                out += "[]";
                break;
            }
            out += "[\n";
            bool first = true;
            for (auto& item : n.Items()) {
                if (!first) out += ",\n";
                first = false;
                out += pad;
                Write(out, item, indent, depth + 1);
            }
            out += "\n" + closePad + "]";
            break;
        }
    }
}

}  // namespace

DataNode ParseJson(std::string_view text, const std::string& fileName) {
    auto file = std::make_shared<const std::string>(fileName);
    if (int line = TooDeep(text)) throw ContentError(fileName, line, "", "nested too deep");
    try {
        return Convert(Json::parse(text.begin(), text.end()), file);
    } catch (const Json::parse_error& e) {
        int line = 1;
        for (std::size_t i = 0; i < e.byte && i < text.size(); ++i)
            if (text[i] == '\n') ++line;
        throw ContentError(fileName, line, "", "not JSON");
    } catch (const Json::exception& e) {
        throw ContentError(fileName, 0, "", e.what());
    }
}

std::string WriteJson(const DataNode& node, int indent) {
    std::string out;
    Write(out, node, indent, 0);
    return out;
}

}  // namespace Engine
