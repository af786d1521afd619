/*
 * Replays input from a queue of events ordered by frame, filled by single calls or from a text
 * script. applyDue hands the due events to the input module and moves next_ forward; entries
 * before next_ are already applied, and new ones must not land among them. A script is parsed
 * whole before anything is queued, so a bad line leaves the queue as it was. Its events before the
 * first scene line are queued at once; later ones wait in waiting_ until sceneStarted names their
 * scene.
 */
#include "engine/input/scripted_input.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keyboard.hpp"

namespace engine {

void ScriptedInput::add(ScriptEvent e) {
    // Stable by frame: after every queued event of the same or an earlier frame.
    auto it = events_.end();
    // The search runs backwards and stops at next_, so an event for a frame already past lands
    // behind the applied ones and is taken by the next applyDue. With 5, 10 and 20 queued, another
    // 10 goes between 10 and 20.
    while (it != events_.begin() + static_cast<std::ptrdiff_t>(next_) && (it - 1)->frame > e.frame)
        --it;
    events_.insert(it, std::move(e));
}

void ScriptedInput::clear() {
    events_.clear();
    // next_ is an index into events_, so both are reset together; the sections waiting for a scene
    // are dropped as well.
    next_ = 0;
    waiting_.clear();
}

std::optional<ScriptEvent> ScriptedInput::controlEvent(uint64_t frame, std::string_view keyOrPath, float value,
                                                       int pad) {
    ScriptEvent e;
    e.frame = frame;
    e.pad = pad;
    e.value = value;
    std::optional<ControlAddress> a;
    // A leading '<' marks a control path and other text must be a key name, so both
    // "<Gamepad>/start" and "space" work. An unknown name leaves the address unset.
    if (!keyOrPath.empty() && keyOrPath.front() == '<') {
        a = parseControlPath(keyOrPath);
    } else if (int k = Keyboard::keyIndex(keyOrPath); k >= 0) {
        a = ControlAddress{DeviceKind::Keyboard, k, ControlPart::Whole};
    }
    if (!a) return std::nullopt;
    e.address = *a;
    switch (a->device) {
    case DeviceKind::Keyboard:
        e.kind = ScriptEvent::Kind::Key;
        break;
    case DeviceKind::Gamepad:
        e.kind = ScriptEvent::Kind::PadControl;
        break;
    case DeviceKind::Mouse:
    case DeviceKind::Pointer:
        e.kind = ScriptEvent::Kind::PointerButton;
        break;
    case DeviceKind::Touchscreen:
        return std::nullopt; // touches go through finger events
    }
    return e;
}

bool ScriptedInput::press(uint64_t frame, std::string_view keyOrPath, int pad) {
    return setValue(frame, keyOrPath, 1, pad);
}
bool ScriptedInput::release(uint64_t frame, std::string_view keyOrPath, int pad) {
    return setValue(frame, keyOrPath, 0, pad);
}
bool ScriptedInput::setValue(uint64_t frame, std::string_view path, float value, int pad) {
    auto e = controlEvent(frame, path, value, pad);
    if (!e) {
        log::warning("Scripted input: unknown key or control '" + std::string(path) + "'");
        return false;
    }
    add(std::move(*e));
    return true;
}

bool ScriptedInput::stick(uint64_t frame, Vec2 value, std::string_view path, int pad) {
    auto a = parseControlPath(path);
    if (!a || a->device != DeviceKind::Gamepad || !controls::isGamepadStick(a->control) ||
        a->part != ControlPart::Whole) {
        log::warning("Scripted input: '" + std::string(path) + "' is not a stick");
        return false;
    }
    ScriptEvent e;
    e.frame = frame;
    e.kind = ScriptEvent::Kind::PadStick;
    e.address = *a;
    e.pad = pad;
    e.vec = value;
    add(std::move(e));
    return true;
}

void ScriptedInput::connectPad(uint64_t frame, std::string name) {
    ScriptEvent e;
    e.frame = frame;
    e.kind = ScriptEvent::Kind::PadConnect;
    e.name = std::move(name);
    add(std::move(e));
}
void ScriptedInput::disconnectPad(uint64_t frame, int pad) {
    ScriptEvent e;
    e.frame = frame;
    e.kind = ScriptEvent::Kind::PadDisconnect;
    e.pad = pad;
    add(std::move(e));
}

static ScriptEvent fingerEvent(uint64_t frame, ScriptEvent::Kind kind, int id, Vec2 p) {
    ScriptEvent e;
    e.frame = frame;
    e.kind = kind;
    e.finger = id;
    e.vec = p;
    return e;
}
void ScriptedInput::fingerDown(uint64_t frame, int id, Vec2 p) {
    add(fingerEvent(frame, ScriptEvent::Kind::FingerDown, id, p));
}
void ScriptedInput::fingerMove(uint64_t frame, int id, Vec2 p) {
    add(fingerEvent(frame, ScriptEvent::Kind::FingerMove, id, p));
}
void ScriptedInput::fingerUp(uint64_t frame, int id, std::optional<Vec2> p) {
    // The default vector only fills the field when no position is given; hasPosition makes
    // applyDue call the fingerUp that takes none.
    ScriptEvent e = fingerEvent(frame, ScriptEvent::Kind::FingerUp, id, p.value_or(Vec2{}));
    e.hasPosition = p.has_value();
    add(std::move(e));
}
void ScriptedInput::pointerMove(uint64_t frame, Vec2 p) {
    ScriptEvent e;
    e.frame = frame;
    e.kind = ScriptEvent::Kind::PointerMove;
    e.vec = p;
    add(std::move(e));
}

void ScriptedInput::applyDue(Input& input, uint64_t frame) {
    // Takes everything up to and including this frame, so events for skipped frames are caught up
    // here in queue order. A press and a release of the same key due in one call leave the key up,
    // and pressedThisFrame does not see the press.
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        const ScriptEvent& e = events_[next_++];
        switch (e.kind) {
        case ScriptEvent::Kind::Key:
            // A key is on or off, so the value is cut at one half: 0.5 is down, 0.49 is up. Pad
            // controls below get the value as it is.
            input.keyboard().setKey(e.address.control, e.value >= 0.5f);
            break;
        case ScriptEvent::Kind::PadControl:
            // The pad number is looked up when the event is applied, not when it is queued; if no
            // pad is found, the event is dropped.
            if (Gamepad* pad = input.scriptedPad(e.pad)) pad->write(e.address, e.value);
            break;
        case ScriptEvent::Kind::PadStick:
            if (Gamepad* pad = input.scriptedPad(e.pad)) pad->write(e.address, e.vec);
            break;
        case ScriptEvent::Kind::PadConnect:
            input.connectGamepad(e.name);
            break;
        case ScriptEvent::Kind::PadDisconnect: {
            Gamepad* pad = input.scriptedPad(e.pad);
            if (pad && pad != &input.virtualGamepad()) input.disconnectGamepad(*pad);
            break;
        }
        case ScriptEvent::Kind::FingerDown:
            input.fingerDown(e.finger, e.vec);
            break;
        case ScriptEvent::Kind::FingerMove:
            input.fingerMove(e.finger, e.vec);
            break;
        case ScriptEvent::Kind::FingerUp:
            if (e.hasPosition)
                input.fingerUp(e.finger, e.vec);
            else
                input.fingerUp(e.finger);
            break;
        case ScriptEvent::Kind::PointerMove:
            input.pointerMove(e.vec);
            break;
        case ScriptEvent::Kind::PointerButton:
            input.pointerButton(e.address.control, e.value >= 0.5f);
            break;
        }
    }
    if (next_ == events_.size()) { // nothing left to keep
        events_.clear();
        next_ = 0;
    }
}

// --- Text format -----------------------------------------------------------------------------------------

namespace {
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    // White space of any kind separates words, so a name cannot contain a space, and the carriage
    // return of a CRLF line end falls away.
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}
} // namespace

namespace {
// Included scripts nest at most this deep (a script that includes itself stops there).
constexpr int kMaxIncludeDepth = 8;
} // namespace

std::optional<std::vector<ScriptEvent>> ScriptedInput::parse(std::string_view text, std::string_view source,
                                                             std::string& error) {
    // The scene names are dropped, but an event inside a scene keeps its section number and a
    // frame counted from that scene's start.
    auto script = parseScript(text, source, error);
    if (!script) return std::nullopt;
    return std::move(script->events);
}

std::optional<ParsedScript> ScriptedInput::parseScript(std::string_view text, std::string_view source,
                                                       std::string& error, const IncludeReader& include) {
    ParsedScript script;
    // After a failure the script may be half filled, so it is discarded and only the error goes
    // out.
    if (!parseInto(text, source, error, include, 0, script)) return std::nullopt;
    return script;
}

bool ScriptedInput::parseInto(std::string_view text, std::string_view source, std::string& error,
                              const IncludeReader& include, int depth, ParsedScript& script) {
    std::vector<ScriptEvent>& out = script.events;
    int lineNo = 0;
    for (const std::string& raw : split(text, '\n')) {
        // Counted before blank and comment lines are skipped, so messages give the line's real
        // place in the text.
        ++lineNo;
        std::string line = raw;
        if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& what) {
            error = std::string(source) + " line " + std::to_string(lineNo) + ": " + what + " (\"" + trim(raw) + "\")";
            return false;
        };
        // The section is the number of scene lines seen so far, 0 before the first. Included
        // scripts add to the same list, so lines after an include belong to the last scene opened
        // in it, if it opened one.
        const uint32_t section = static_cast<uint32_t>(script.scenes.size());
        if (w[0] == "scene") {
            if (w.size() != 2) return fail("expected 'scene <name>'");
            script.scenes.push_back(w[1]);
            continue;
        }
        if (w[0] == "include") {
            if (w.size() != 2) return fail("expected 'include <file>'");
            if (!include) return fail("an include needs a script read from a file");
            // The first script has depth 0, so eight further levels are read, and an include line
            // at depth 8 fails.
            if (depth >= kMaxIncludeDepth) return fail("includes nest deeper than " + std::to_string(kMaxIncludeDepth));
            std::string why;
            auto included = include(w[1], why);
            if (!included) return fail(why);
            std::string inner;
            if (!parseInto(*included, w[1], inner, include, depth + 1, script)) return fail(inner);
            continue;
        }
        auto frame = parseInt(w[0]);
        if (!frame) return fail("expected a frame number first, got '" + w[0] + "'");
        if (*frame < 1) return fail("frames count from 1");
        if (w.size() < 2) return fail("missing the command after the frame");
        const uint64_t f = static_cast<uint64_t>(*frame);
        const std::string& cmd = w[1];
        const size_t before = out.size();
        // NaN and infinities read as numbers but would poison every value they reach.
        auto number = [&](size_t i, float& v) {
            // An index past the end of the line fails like a bad number, and v then keeps its old
            // value.
            auto n = i < w.size() ? parseFloat(w[i]) : std::nullopt;
            if (!n || !std::isfinite(*n)) return false;
            v = *n;
            return true;
        };
        if (cmd == "press" || cmd == "release" || cmd == "value") {
            // The frame and the command count as words: "10 press space" has three, and value adds
            // its number as a fourth.
            size_t need = cmd == "value" ? 4 : 3;
            if (w.size() != need)
                return fail(cmd == "value" ? "expected 'value <control path> <v>'"
                                           : "expected '" + cmd + " <key or control path>'");
            float v = cmd == "press" ? 1.0f : 0.0f;
            if (cmd == "value" && !number(3, v)) return fail("'" + w[3] + "' is not a finite number");
            auto e = controlEvent(f, w[2], v, -1);
            if (!e) return fail("unknown key or control '" + w[2] + "'");
            out.push_back(std::move(*e));
        } else if (cmd == "stick") {
            std::string path = "<Gamepad>/leftStick";
            // first is the index of x: 2 in "10 stick 0 1", which moves the left stick, and 3 when
            // a path stands before the numbers.
            size_t first = 2;
            if (w.size() == 5) {
                path = w[2];
                first = 3;
            } else if (w.size() != 4) {
                return fail("expected 'stick [<control path>] <x> <y>'");
            }
            auto a = parseControlPath(path);
            if (!a || a->device != DeviceKind::Gamepad || !controls::isGamepadStick(a->control) ||
                a->part != ControlPart::Whole)
                return fail("'" + path + "' is not a stick");
            ScriptEvent e;
            e.frame = f;
            e.kind = ScriptEvent::Kind::PadStick;
            e.address = *a;
            if (!number(first, e.vec.x) || !number(first + 1, e.vec.y))
                return fail("the stick needs two finite numbers");
            out.push_back(std::move(e));
        } else if (cmd == "touch") {
            if (w.size() < 4) return fail("expected 'touch down|move|up <id> <x> <y>'");
            const std::string& phase = w[2];
            ScriptEvent e;
            e.frame = f;
            if (phase == "down")
                e.kind = ScriptEvent::Kind::FingerDown;
            else if (phase == "move")
                e.kind = ScriptEvent::Kind::FingerMove;
            else if (phase == "up")
                e.kind = ScriptEvent::Kind::FingerUp;
            else
                return fail("unknown touch phase '" + phase + "' (down, move or up)");
            auto id = parseInt(w[3]);
            if (!id) return fail("'" + w[3] + "' is not a touch id");
            e.finger = *id;
            // Only an up may leave out its position, as in "30 touch up 1"; a down or move of four
            // words goes to the branch below and fails on the word count.
            if (w.size() == 4 && e.kind == ScriptEvent::Kind::FingerUp) {
                e.hasPosition = false;
            } else if (w.size() != 6 || !number(4, e.vec.x) || !number(5, e.vec.y)) {
                return fail("a touch needs its position as two finite numbers");
            }
            out.push_back(std::move(e));
        } else if (cmd == "pointer") {
            ScriptEvent e;
            e.frame = f;
            e.kind = ScriptEvent::Kind::PointerMove;
            if (w.size() != 4 || !number(2, e.vec.x) || !number(3, e.vec.y))
                return fail("expected 'pointer <x> <y>' with finite numbers");
            out.push_back(std::move(e));
        } else if (cmd == "connect") {
            if (w.size() > 3) return fail("expected 'connect [<name>]'");
            ScriptEvent e;
            e.frame = f;
            e.kind = ScriptEvent::Kind::PadConnect;
            if (w.size() == 3) e.name = w[2];
            out.push_back(std::move(e));
        } else if (cmd == "disconnect") {
            ScriptEvent e;
            e.frame = f;
            e.kind = ScriptEvent::Kind::PadDisconnect;
            if (w.size() == 3) {
                auto n = parseInt(w[2]);
                if (!n || *n < 1) return fail("'" + w[2] + "' is not a pad number");
                e.pad = *n;
            } else if (w.size() != 2) {
                return fail("expected 'disconnect [<n>]'");
            }
            out.push_back(std::move(e));
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        // Stamps what this line added. Events of an include do not come through here, because the
        // nested call has already given them their section.
        for (size_t i = before; i < out.size(); ++i)
            out[i].section = section;
    }
    return true;
}

bool ScriptedInput::loadText(std::string_view text, std::string_view source, std::string* error) {
    std::string why;
    auto script = parseScript(text, source, why);
    if (!script) {
        log::error("Input script not loaded: " + why);
        if (error) *error = why;
        return false;
    }
    return queue(std::move(*script));
}

bool ScriptedInput::queue(ParsedScript script) {
    std::vector<ScriptEvent> now;
    // There is one entry per scene line, so a scene named twice makes two sections and needs two
    // starts.
    std::vector<Section> sections(script.scenes.size());
    for (size_t i = 0; i < script.scenes.size(); ++i)
        sections[i].scene = std::move(script.scenes[i]);
    for (ScriptEvent& e : script.events) {
        // Section 0 means before the first scene, so scene sections count from 1: section 2 goes
        // to sections[1].
        if (e.section == 0)
            now.push_back(std::move(e));
        else
            sections[e.section - 1].events.push_back(std::move(e));
    }
    queueSorted(std::move(now));
    // Appended behind sections still waiting from earlier scripts, which have to start first.
    for (Section& s : sections)
        waiting_.push_back(std::move(s));
    return true;
}

void ScriptedInput::queueSorted(std::vector<ScriptEvent> events) {
    // One sort for the whole batch: inserting each event in place costs quadratic time when the
    // script is not in frame order. The stable sort keeps a frame's events in the order queued.
    events_.reserve(events_.size() + events.size());
    for (ScriptEvent& e : events)
        events_.push_back(std::move(e));
    // Sorting begins at next_, so applied events keep their place and are not applied again.
    // Events queued earlier stay ahead of new ones for the same frame.
    std::stable_sort(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
}

size_t ScriptedInput::pending() const {
    // Events of scenes that have not started are added below, so the count can stay above zero
    // after the queue itself has run dry.
    size_t n = events_.size() - next_;
    for (const Section& s : waiting_)
        n += s.events.size();
    return n;
}

void ScriptedInput::sceneStarted(std::string_view scene, uint64_t frame) {
    // Only the front section can start: with Menu and then Game waiting, a start of Game is
    // ignored until Menu has had its turn.
    if (waiting_.empty() || waiting_.front().scene != scene) return;
    std::vector<ScriptEvent> events = std::move(waiting_.front().events);
    waiting_.erase(waiting_.begin());
    // Frames in a scene count from its start: frame 5 in a scene started at frame 100 is due at
    // 105.
    for (ScriptEvent& e : events)
        e.frame += frame;
    queueSorted(std::move(events));
}

namespace {
std::optional<std::string> readWhole(const std::filesystem::path& file) {
    // Binary mode keeps the line ends as they are; words drops the carriage returns later. An
    // empty file gives an empty text, not a failure.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A plain file name: no folder part, not hidden, not a way up.
bool plainName(const std::string& name) {
    // Refusing a leading dot also covers "..", and both kinds of slash are refused on each
    // platform.
    return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}
} // namespace

bool ScriptedInput::loadFile(const std::filesystem::path& file, std::string* error) {
    auto text = readWhole(file);
    if (!text) {
        const std::string why = "cannot read '" + file.string() + "'";
        log::error("Input script not loaded: " + why);
        if (error) *error = why;
        return false;
    }
    const std::filesystem::path folder = file.parent_path();
    // Nested includes are read through this same reader, so their names too are looked up in the
    // first script's folder.
    IncludeReader include = [folder](const std::string& name, std::string& why) -> std::optional<std::string> {
        if (!plainName(name)) {
            why = "'" + name + "' is not a file name of the script's folder";
            return std::nullopt;
        }
        auto included = readWhole(folder / name);
        if (!included) why = "cannot read '" + (folder / name).string() + "'";
        return included;
    };
    std::string why;
    auto script = parseScript(*text, file.filename().string(), why, include);
    if (!script) {
        log::error("Input script not loaded: " + why);
        if (error) *error = why;
        return false;
    }
    return queue(std::move(*script));
}

} // namespace engine
