#pragma once
// The scripted device backend: key, pad, touch and pointer events stamped with the frame they happen in,
// applied at the start of that frame's input phase. Scripts come from code or from a small text format,
// one event per line:
//   <frame> press <key or control path>        e.g. "12 press space", "12 press <Gamepad>/buttonSouth"
//   <frame> release <key or control path>
//   <frame> value <control path> <v>           an analog control (a trigger at 0.4)
//   <frame> stick [<control path>] <x> <y>     the left stick unless a stick path is given
//   <frame> touch down|move|up <id> <x> <y>    screen pixels, origin at the bottom left
//   <frame> pointer <x> <y>
//   <frame> connect [<name>]                   a new pad ("Scripted Gamepad N" when unnamed)
//   <frame> disconnect [<n>]                   pad N, or the latest connected one
//   scene <name>                               the frames of the lines after it count from the frame in which
//                                              that scene next starts (its first frame is 1)
//   include <file>                             another script of the same folder, as if its lines stood here
// Frames count from 1 (the first frame of the run, or of the scene named last); '#' starts a comment. Numbers
// must be finite. Pad controls go to the latest connected scripted pad, or to the virtual pad while there is
// none. A run made of several scenes is one script: each scene's part waits for that scene, in order, so the
// same lines play a scene alone (started on it) and in the middle of a run.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/input/control_path.hpp"

namespace engine {

class Input;

struct ScriptEvent {
    enum class Kind {
        Key,
        PadControl,
        PadStick,
        PadConnect,
        PadDisconnect,
        FingerDown,
        FingerMove,
        FingerUp,
        PointerMove,
        PointerButton
    };
    uint64_t frame = 1;
    Kind kind = Kind::Key;
    ControlAddress address;  // Key, PadControl, PadStick, PointerButton
    int pad = -1;            // pad number (see Input::scriptedPad)
    int finger = 0;          // the script's touch id
    float value = 0;         // Key and PointerButton: 1 down, 0 up
    Vec2 vec;                // sticks and positions
    bool hasPosition = true; // FingerUp may come without one
    std::string name;        // PadConnect
    uint32_t section = 0;    // 0: counted from the run's start; n: from the start of the n-th `scene` line's scene
};

// A parsed script: its events, and the scene each section after the first waits for.
struct ParsedScript {
    std::vector<ScriptEvent> events;
    std::vector<std::string> scenes; // section n waits for scenes[n - 1]
};

class ScriptedInput {
public:
    // Keys by name or "<Keyboard>/…"; pad controls by "<Gamepad>/…"; mouse buttons by "<Mouse>/…".
    bool press(uint64_t frame, std::string_view keyOrPath, int pad = -1);
    bool release(uint64_t frame, std::string_view keyOrPath, int pad = -1);
    bool setValue(uint64_t frame, std::string_view path, float value, int pad = -1);
    bool stick(uint64_t frame, Vec2 value, std::string_view path = "<Gamepad>/leftStick", int pad = -1);
    void connectPad(uint64_t frame, std::string name = "");
    void disconnectPad(uint64_t frame, int pad = -1);
    void fingerDown(uint64_t frame, int id, Vec2 position);
    void fingerMove(uint64_t frame, int id, Vec2 position);
    void fingerUp(uint64_t frame, int id, std::optional<Vec2> position = std::nullopt);
    void pointerMove(uint64_t frame, Vec2 position);

    // Kept in frame order; events of one frame in the order added.
    void add(ScriptEvent event);
    // Events not applied yet, those waiting for their scene included.
    size_t pending() const;
    void clear();

    // The text format; on a malformed line, none and `error` names the source, the line and the fault.
    static std::optional<std::vector<ScriptEvent>> parse(std::string_view text, std::string_view source,
                                                         std::string& error);
    // The same with `include` lines read through `include` (by the name on the line; none with `error` set
    // when it cannot be had). Without a reader an include line is an error.
    using IncludeReader = std::function<std::optional<std::string>(const std::string& name, std::string& error)>;
    static std::optional<ParsedScript> parseScript(std::string_view text, std::string_view source, std::string& error,
                                                   const IncludeReader& include = {});
    // Parses and queues, sorting once by frame (events of one frame keep the script's order, after those
    // already queued); a malformed script queues nothing, logs the error and gives it in `error`.
    bool loadText(std::string_view text, std::string_view source = "input script", std::string* error = nullptr);
    // Include lines name plain file names of the script's own folder (no folders, nothing hidden).
    bool loadFile(const std::filesystem::path& file, std::string* error = nullptr);

    // A scene started at the end of `frame`: the section waiting for it, if it is the next one, counts from there.
    void sceneStarted(std::string_view scene, uint64_t frame);
    // Sections still waiting for their scene.
    size_t waitingSections() const { return waiting_.size(); }

    // The input phase's side: every event of this frame or earlier.
    void applyDue(Input& input, uint64_t frame);

private:
    static std::optional<ScriptEvent> controlEvent(uint64_t frame, std::string_view keyOrPath, float value, int pad);
    static bool parseInto(std::string_view text, std::string_view source, std::string& error,
                          const IncludeReader& include, int depth, ParsedScript& script);
    bool queue(ParsedScript script);
    void queueSorted(std::vector<ScriptEvent> events);

    struct Section {
        std::string scene;
        std::vector<ScriptEvent> events; // frames count from the scene's start
    };
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
    std::vector<Section> waiting_; // in script order
};

} // namespace engine
