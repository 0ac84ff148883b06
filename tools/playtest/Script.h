#pragma once
// A playtest script: one command a line, `#` starts a comment, "double quotes" keep spaces together.
// The whole script is parsed and checked before anything runs, so a misspelt command costs no time.

#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

struct Arg {
    std::string text;
    bool quoted = false;
};

struct Command {
    int line = 0;
    std::string name;
    std::vector<Arg> args;
    const std::string& Text(std::size_t i) const { return args[i].text; }
    /// The number at argument i (checked when parsed).
    double Number(std::size_t i) const;
};

struct ScriptFault {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<Command> commands;
    std::vector<ScriptFault> faults;
};

Script ParseScript(std::string_view text);

/// Splits one line into words and quoted texts; false (with a reason) on an unclosed quote.
bool SplitLine(std::string_view line, std::vector<Arg>& out, std::string& error);

/// The comparison operators of `expect`.
bool IsComparison(std::string_view op);

}  // namespace Playtest
