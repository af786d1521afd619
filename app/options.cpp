/*
 * Turns the command line into a ProgramOptions, or into an error text when an argument is wrong.
 * parseOptions walks the arguments from index 1, and flags that take a value fetch it through a
 * local lambda that also moves the loop index on. The first bad argument ends the parse, so the
 * caller gets either a complete set of options or none.
 */
#include "app/options.hpp"

#include <charconv>
#include <string_view>

namespace {
// from_chars stops at the first character that does not fit, so the end check refuses a tail:
// "12x" parses 12 but stops before the x and gives false. Empty text, a leading space or plus sign
// and a number too large for T fail too. The output may already be written on false, so use it
// only on true.
template <class T> bool parseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
} // namespace

const char* usageText() {
    return "usage: platformer [--scene NAME] [--frames N] [--input FILE] [--seed N] [--data-dir DIR]\n"
           "                  [--save-dir DIR] [--easy] [--slot 1-3] [--demo-edition] [--quiet]\n"
           "Runs the game headless from the shipped data and prints a trace.\n"
           "--easy plays in easy mode from the start; a run started in a map plays as a new game in\n"
           "save slot --slot (default 1).\n"
           "--demo-edition plays the demo edition: the maps Map01, Map03DEMO and Map02, then the end-of-demo\n"
           "screen.\n";
}

std::optional<ProgramOptions> parseOptions(int argc, char** argv, std::string& error) {
    ProgramOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // A flag's value is the next argument, which must be neither empty nor another flag: otherwise
        // "--save-dir --easy" would make a folder named "--easy".
        auto value = [&](std::string_view flag) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                error = std::string(flag) + " needs a value";
                return std::nullopt;
            }
            std::string_view next = argv[i + 1];
            if (next.empty()) {
                error = std::string(flag) + " needs a value, not an empty one";
                return std::nullopt;
            }
            // A single dash passes this test, so "--frames -5" reaches the range check and gets
            // that flag's own message.
            if (next.substr(0, 2) == "--") {
                error = std::string(flag) + " needs a value, not the option '" + std::string(next) + "'";
                return std::nullopt;
            }
            // Moving i on consumes the value, so the loop's own step lands on the argument after
            // it. Without this, the 2 of "--slot 2" would be read next as an unknown option.
            return std::string(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            // The parse goes on after this, so a bad option later in the line still ends in an
            // error and not in the help text.
            o.help = true;
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else if (arg == "--easy") {
            o.easy = true;
        } else if (arg == "--demo-edition") {
            o.demoEdition = true;
        } else if (arg == "--slot") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            int n = 0;
            if (!parseNumber(*v, n) || n < 1 || n > 3) {
                error = "--slot needs 1, 2 or 3, not '" + *v + "'";
                return std::nullopt;
            }
            o.slot = n;
        } else if (arg == "--scene") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            o.scene = *v;
        } else if (arg == "--frames") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            int n = 0;
            if (!parseNumber(*v, n) || n < 0) {
                error = "--frames needs a non-negative whole number, not '" + *v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (arg == "--seed") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            // With an unsigned target from_chars accepts no minus sign, so "-1" is an error and
            // does not wrap round to a huge seed.
            uint64_t s = 0;
            if (!parseNumber(*v, s)) {
                error = "--seed needs a whole number, not '" + *v + "'";
                return std::nullopt;
            }
            o.seed = s;
        } else if (arg == "--input") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            o.input = *v;
        } else if (arg == "--data-dir") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (arg == "--save-dir") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            o.saveDir = *v;
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    return o;
}
