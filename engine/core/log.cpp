/*
 * Hands each line to every living capture, then to a single output: the sink if one is set,
 * otherwise stderr. The level functions all go through write, and captures join a shared list when
 * built and leave it when destroyed.
 */
#include "engine/core/log.hpp"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
// A static inside the function is built on first use, so logging works even while other static
// objects are being initialised.
std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}
log::Sink sink = nullptr;
bool quietWhenCaptured = true;

const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}
} // namespace

namespace log {
void info(std::string_view text) {
    write(LogLevel::Info, text);
}
void warning(std::string_view text) {
    write(LogLevel::Warning, text);
}
void error(std::string_view text) {
    write(LogLevel::Error, text);
}
void setSink(Sink s) {
    sink = s;
}

void write(LogLevel level, std::string_view text) {
    for (LogCapture* c : captures())
        c->lines_.push_back({level, std::string(text)});
    // A capture does not silence a sink; it only keeps lines off stderr while quietWhenCaptured is
    // set.
    if (sink) {
        sink(level, text);
    } else if (captures().empty() || !quietWhenCaptured) {
        // The length is passed because a string_view need not end in a zero byte.
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
    }
}
} // namespace log

LogCapture::LogCapture() {
    captures().push_back(this);
}
LogCapture::~LogCapture() {
    // Removal goes by address, so captures may end in any order.
    std::erase(captures(), this);
}

// Case-sensitive substring search within single lines; text spread over two lines is not found.
bool LogCapture::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}
bool LogCapture::contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text.find(text) != std::string::npos; });
}
int LogCapture::count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

} // namespace engine
