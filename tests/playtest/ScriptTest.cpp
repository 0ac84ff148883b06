// The script parser: words, quotes and comments, and faults that name their line before anything runs.

#include <gtest/gtest.h>

#include "playtest/Script.h"

using namespace Playtest;

namespace {

// Blank lines and lines with only a comment give no command but still count: seven lines make five
// commands, and the click keeps its line number 4.
TEST(ScriptTest, LinesBecomeCommandsWithQuotedTextKeptWhole) {
    auto script = ParseScript(
        "# With --veteran: the start button puts the rider on the boat.\n"
        "until State_Meta_Main\n"
        "\n"
        "click \"Play now\"   # the green one\n"
        "type \"say \\\"hi\\\" # not a comment\"\n"
        "expect GameController.metaData.allCurrencies[0].availableAmount >= 10\r\n"
        "tap 0.25 0.75\n");
    // The message indexes the faults only when the assertion has failed, so an empty list is never
    // indexed.
    ASSERT_TRUE(script.faults.empty()) << script.faults[0].message;
    ASSERT_EQ(script.commands.size(), 5u);
    auto& click = script.commands[1];
    EXPECT_EQ(click.line, 4);
    EXPECT_EQ(click.name, "click");
    ASSERT_EQ(click.args.size(), 1u);
    EXPECT_TRUE(click.args[0].quoted);
    EXPECT_EQ(click.Text(0), "Play now");
    // Inside quotes an escaped quote becomes a plain one, and # does not begin a comment.
    EXPECT_EQ(script.commands[2].Text(0), "say \"hi\" # not a comment");
    // This line of the script ends in a carriage return and a newline, and the carriage return
    // must not stick to the last word.
    EXPECT_EQ(script.commands[3].Text(2), "10");
    EXPECT_FALSE(script.commands[3].args[0].quoted);
    EXPECT_DOUBLE_EQ(script.commands[4].Number(1), 0.75);
}

TEST(ScriptTest, FaultsNameTheirLine) {
    struct Case {
        const char* line;
        // Part of the expected message, or null when the line must parse without a fault.
        const char* fault;
    };
    for (auto c : std::initializer_list<Case>{
             {"jump 3", "\"jump\" is not a command"},
             {"wait", "usage: wait SECONDS"},
             {"wait soon", "\"soon\" is not a number"},
             {"wait -1", "time does not run backwards"},
             {"clock -3600", nullptr},
             {"until State_Run 1 2", "usage: until STATE [SECONDS]"},
             {"press 0.5", "usage: press [X Y]"},
             {"key Hyper", "no key is called \"Hyper\""},
             {"key space", nullptr},
             {"expect A.b ~= 3", "is not one of"},
             {"type \"unclosed", "a quote is not closed"},
             {"screenshot boat.jpg", "a .png file"},
             {"gizmos maybe", "usage: gizmos on|off"},
             {"record music.wav", "usage: record FILE.wav SECONDS"},
             {"spawn world/buoy 1", "usage: spawn TEMPLATE [X Y]"},
             {"\"wait\" 1", "is not a command"},
         }) {
        auto script = ParseScript(std::string("stats\n") + c.line + "\n");
        if (!c.fault) {
            EXPECT_TRUE(script.faults.empty()) << c.line;
            continue;
        }
        // Exactly one fault for each bad line, so that one mistake does not bring further messages
        // with it.
        ASSERT_EQ(script.faults.size(), 1u) << c.line;
        EXPECT_EQ(script.faults[0].line, 2) << c.line;
        EXPECT_NE(script.faults[0].message.find(c.fault), std::string::npos)
            << c.line << " -> " << script.faults[0].message;
    }
}

}  // namespace
