/*
 * Turns the text of a script into a list of commands and a list of faults, without running
 * anything. ParseScript cuts the text into lines, SplitLine cuts each line into words, and the
 * first word is looked up in the table from Commands(), whose check function judges the arguments.
 * A check returns an empty string when they fit, and only then is the command kept. Code that
 * later reads arguments through Text and Number relies on these checks, since neither tests its
 * index.
 */
#include "playtest/Script.h"

#include <charconv>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "playtest/Autopilot.h"

namespace Playtest {
namespace {

// The whole text must be one number: "3s" is refused because parsing stops before the end. A
// leading plus is cut off first, since std::from_chars accepts a minus but not a plus.
bool ParseDouble(std::string_view s, double& out) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// What a command takes; returns "" when the arguments fit, else what is wrong.
using Check = std::function<std::string(const Command&)>;

// Both bounds are inclusive. The checks below call this first, so that an argument is read only
// once it is known to exist.
std::string Count(const Command& c, std::size_t min, std::size_t max, std::string_view usage) {
    if (c.args.size() < min || c.args.size() > max) return fmt::format("usage: {}", usage);
    return "";
}

// Argument i must exist. A quoted number is refused here, though Point accepts one. With signedOk
// a negative value passes, which only clock asks for.
std::string Seconds(const Command& c, std::size_t i, bool signedOk) {
    double v;
    if (c.args[i].quoted || !ParseDouble(c.args[i].text, v))
        return fmt::format("\"{}\" is not a number", c.Text(i));
    if (!signedOk && v < 0) return fmt::format("{} seconds: time does not run backwards here", c.Text(i));
    return "";
}

// Checks each argument from the given index on, and passes when there are none, so a bare press or
// tap is valid.
std::string Point(const Command& c, std::size_t from) {
    for (std::size_t i = from; i < c.args.size(); ++i) {
        double v;
        if (!ParseDouble(c.args[i].text, v)) return fmt::format("\"{}\" is not a number", c.Text(i));
    }
    return "";
}

// Built once, on the first call, and shared by later ones. A new command needs an entry here, or
// ParseScript reports it as unknown. The std::less<> comparator allows a lookup by other string
// types without building a std::string.
const std::map<std::string, Check, std::less<>>& Commands() {
    static const std::map<std::string, Check, std::less<>> table = {
        {"wait",
         [](const Command& c) {
             auto e = Count(c, 1, 1, "wait SECONDS");
             return e.empty() ? Seconds(c, 0, false) : e;
         }},
        {"until",
         [](const Command& c) {
             auto e = Count(c, 1, 2, "until STATE [SECONDS]");
             // The condition groups as (fault or one argument) ? e : Seconds. With one argument e
             // is empty, so the command passes without a time.
             return !e.empty() || c.args.size() == 1 ? e : Seconds(c, 1, false);
         }},
        {"click", [](const Command& c) { return Count(c, 1, 1, "click TARGET or click \"TEXT\""); }},
        {"press",
         [](const Command& c) {
             // Zero or two arguments fit, but not one, which a Count range could not express. The
             // std::string in one branch makes e a string rather than a char pointer, so that
             // empty() works.
             auto e = c.args.size() == 0 || c.args.size() == 2 ? "" : std::string("usage: press [X Y]");
             return e.empty() ? Point(c, 0) : e;
         }},
        {"release", [](const Command& c) { return Count(c, 0, 0, "release"); }},
        {"tap",
         [](const Command& c) {
             auto e = c.args.size() == 0 || c.args.size() == 2 ? "" : std::string("usage: tap [X Y]");
             return e.empty() ? Point(c, 0) : e;
         }},
        {"key",
         [](const Command& c) {
             auto e = Count(c, 1, 1, "key NAME");
             // Key::None doubles as the answer for an unknown name, so it can never be pressed
             // from a script.
             if (e.empty() && Engine::KeyFromName(c.Text(0)) == Engine::Key::None)
                 e = fmt::format("no key is called \"{}\"", c.Text(0));
             return e;
         }},
        {"type", [](const Command& c) { return Count(c, 1, 1, "type \"TEXT\""); }},
        {"background", [](const Command& c) { return Count(c, 0, 0, "background"); }},
        {"foreground", [](const Command& c) { return Count(c, 0, 0, "foreground"); }},
        {"clock",
         [](const Command& c) {
             auto e = Count(c, 1, 1, "clock SECONDS");
             return e.empty() ? Seconds(c, 0, true) : e;
         }},
        {"restart", [](const Command& c) { return Count(c, 0, 0, "restart"); }},
        {"spawn",
         [](const Command& c) {
             auto e =
                 c.args.size() == 1 || c.args.size() == 3 ? "" : std::string("usage: spawn TEMPLATE [X Y]");
             // Starts at 1 to step over the template name, and so checks only X and Y.
             return e.empty() ? Point(c, 1) : e;
         }},
        {"buy", [](const Command& c) { return Count(c, 1, 1, "buy PRODUCT"); }},
        {"set", [](const Command& c) { return Count(c, 2, 2, "set TARGET VALUE"); }},
        {"print", [](const Command& c) { return Count(c, 1, 1, "print TARGET"); }},
        {"expect",
         [](const Command& c) {
             auto e = Count(c, 3, 3, "expect TARGET OP VALUE (OP: == != < <= > >=)");
             if (e.empty() && !IsComparison(c.Text(1)))
                 e = fmt::format("\"{}\" is not one of == != < <= > >=", c.Text(1));
             return e;
         }},
        {"expect-text", [](const Command& c) { return Count(c, 1, 1, "expect-text \"TEXT\""); }},
        {"states", [](const Command& c) { return Count(c, 0, 0, "states"); }},
        {"texts", [](const Command& c) { return Count(c, 0, 0, "texts"); }},
        {"tree", [](const Command& c) { return Count(c, 0, 0, "tree"); }},
        {"autoplay",
         [](const Command& c) {
             auto e = Count(c, 1, 2, "autoplay SECONDS [bot|never|hold]");
             Riding riding;
             // The parsed value is thrown away; the call only tests the word. The size test must
             // come before Text(1), because the second argument is optional.
             if (e.empty() && c.args.size() == 2 && !ParseRiding(c.Text(1), riding))
                 e = fmt::format("\"{}\" is not one of bot, never, hold", c.Text(1));
             return e.empty() ? Seconds(c, 0, false) : e;
         }},
        {"fairness", [](const Command& c) { return Count(c, 0, 1, "fairness [SEGMENT]"); }},
        {"monkey",
         [](const Command& c) {
             auto e = Count(c, 1, 1, "monkey SECONDS");
             return e.empty() ? Seconds(c, 0, false) : e;
         }},
        {"screenshot",
         [](const Command& c) {
             auto e = Count(c, 1, 1, "screenshot FILE.png");
             if (e.empty() && !c.Text(0).ends_with(".png")) e = "a screenshot is a .png file";
             return e;
         }},
        {"gizmos",
         [](const Command& c) {
             auto e = Count(c, 1, 1, "gizmos on|off");
             if (e.empty() && c.Text(0) != "on" && c.Text(0) != "off") e = "usage: gizmos on|off";
             return e;
         }},
        {"record",
         [](const Command& c) {
             auto e = Count(c, 2, 2, "record FILE.wav SECONDS");
             if (e.empty() && !c.Text(0).ends_with(".wav")) e = "a recording is a .wav file";
             return e.empty() ? Seconds(c, 1, false) : e;
         }},
        {"stats", [](const Command& c) { return Count(c, 0, 0, "stats"); }},
    };
    return table;
}

}  // namespace

// Gives 0 when the text does not begin with a number, as std::from_chars then leaves v untouched.
// The index must be in range.
double Command::Number(std::size_t i) const {
    double v = 0;
    ParseDouble(args[i].text, v);
    return v;
}

bool IsComparison(std::string_view op) {
    return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

// Clears out first. On failure it holds the words before the open quote, so use it only when the
// result is true. An empty or comment-only line succeeds with no words.
bool SplitLine(std::string_view line, std::vector<Arg>& out, std::string& error) {
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        char ch = line[i];
        // The carriage return counts as a blank, so scripts with Windows line ends parse the same.
        if (ch == ' ' || ch == '\t' || ch == '\r') {
            ++i;
            continue;
        }
        // Reached only where a word would begin: a # inside a word, as in a#b, or inside quotes is
        // kept as text.
        if (ch == '#') break;
        Arg arg;
        // An empty pair of quotes still yields an argument, with empty text. A word that directly
        // follows the closing quote becomes an argument of its own.
        if (ch == '"') {
            arg.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                // Only an escaped quote or backslash loses its backslash. Any other pair, such as
                // \n, stays as two characters.
                if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) q = line[i++];
                arg.text += q;
            }
            if (!closed) {
                error = "a quote is not closed";
                return false;
            }
        } else {
            // A quote inside a bare word is an ordinary character, so a"b c" splits into a"b and
            // c".
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                arg.text += line[i++];
        }
        out.push_back(std::move(arg));
    }
    return true;
}

// A bad line adds one fault and parsing goes on, so one pass reports the faults of all lines. Line
// numbers start at 1 and count blank and comment lines too.
Script ParseScript(std::string_view text) {
    Script script;
    int number = 0;
    std::size_t start = 0;
    // With <=, the empty piece after a final newline is still visited; it has no words and adds
    // nothing.
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        ++number;
        std::vector<Arg> words;
        std::string error;
        if (!SplitLine(line, words, error)) {
            script.faults.push_back({number, error});
        } else if (!words.empty()) {
            Command c;
            c.line = number;
            c.name = words.front().text;
            c.args.assign(words.begin() + 1, words.end());
            auto it = Commands().find(c.name);
            // A quoted first word is never a command, even if its text matches one. This test also
            // keeps the next branch from using an end iterator.
            if (words.front().quoted || it == Commands().end()) {
                script.faults.push_back({number, fmt::format("\"{}\" is not a command", c.name)});
            } else if (auto fault = it->second(c); !fault.empty()) {
                script.faults.push_back({number, fmt::format("{}: {}", c.name, fault)});
            } else {
                script.commands.push_back(std::move(c));
            }
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return script;
}

}  // namespace Playtest
