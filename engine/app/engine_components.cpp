/*
 * Fills the process-wide registries of component classes and asset loaders, once, however many
 * applications are made. Each loader takes the text of a .json file and its path and gives a
 * shared asset. Clips, sprites, materials and physics materials go through parseJson, so broken
 * JSON ends as a logged error and a null asset, and they take a name from the last segment of the
 * path. The other asset types leave the parsing to their own fromJson.
 */
#include "engine/app/engine_components.hpp"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/anim/anim_controller.hpp"
#include "engine/anim/anim_registration.hpp"
#include "engine/audio/audio_registration.hpp"
#include "engine/audio/clip.hpp"
#include "engine/audio/clip_table.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/camera/camera_components.hpp"
#include "engine/core/log.hpp"
#include "engine/data/data_module.hpp"
#include "engine/data/resources.hpp"
#include "engine/input/input_components.hpp"
#include "engine/input/input_set.hpp"
#include "engine/nav/nav_components.hpp"
#include "engine/physics/physics_components.hpp"
#include "engine/physics/physics_material.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_components.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tilemap/tilemap_components.hpp"
#include "engine/ui/ui_components.hpp"

namespace engine {
namespace {

// "sounds/ui/click" gives "click"; a path without a slash is given back whole.
std::string lastSegment(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An empty result means the error is already logged, so callers only need to pass on a null asset.
std::optional<nlohmann::json> parseJson(const std::string& text, const std::string& path) {
    try {
        return nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        log::error("Resource '" + path + "' is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

void registerAssetLoaders() {
    Resources::registerLoader<AnimController>({".json"}, [](const std::string& text, const std::string& path) {
        // The second argument lets a controller load the one it is based on by path. The resources
        // are looked up at each call, not captured, because this loader is registered once per
        // process and may outlive the application that was current then.
        return AnimController::fromJson(
            text, [](const std::string& base) { return DataModule::currentResources().load<AnimController>(base); });
    });
    Resources::registerLoader<ClipTable>(
        {".json"}, [](const std::string& text, const std::string&) { return ClipTable::fromJson(text); });
    Resources::registerLoader<Mixer>({".json"},
                                     [](const std::string& text, const std::string&) { return Mixer::fromJson(text); });
    // A clip headless is a name and a length: {"length": 1.5} (the name defaults to the file's).
    Resources::registerLoader<Clip>({".json"}, [](const std::string& text, const std::string& path) {
        auto j = parseJson(text, path);
        // The object check has to come before value(), which throws on any other kind of JSON.
        if (!j || !j->is_object()) return std::shared_ptr<Clip>();
        auto clip = std::make_shared<Clip>();
        clip->name = j->value("name", lastSegment(path));
        clip->length = j->value("length", 0.0);
        return clip;
    });
    Resources::registerLoader<Sprite>({".json"}, [](const std::string& text, const std::string& path) {
        auto j = parseJson(text, path);
        return j ? Sprite::fromJson(lastSegment(path), *j) : std::shared_ptr<Sprite>();
    });
    Resources::registerLoader<Material>({".json"}, [](const std::string& text, const std::string& path) {
        auto j = parseJson(text, path);
        return j ? Material::fromJson(lastSegment(path), *j) : std::shared_ptr<Material>();
    });
    // {"friction": 0.4, "bounce": 0}; a member left out, or not a number, keeps the default.
    Resources::registerLoader<PhysicsMaterial>({".json"}, [](const std::string& text, const std::string& path) {
        auto j = parseJson(text, path);
        if (!j || !j->is_object()) {
            // Only reached with j set when the text parsed but is, say, a list; a parse failure
            // was already reported by parseJson and is not logged twice.
            if (j) log::error("Physics material '" + path + "': expected an object");
            return std::shared_ptr<PhysicsMaterial>();
        }
        // An absent key gives the fallback silently; a key with a wrong value, such as the string
        // "0.4", gives it with an error, and the rest of the material still loads.
        auto number = [&](const char* key, float fallback) {
            auto it = j->find(key);
            if (it == j->end()) return fallback;
            if (it->is_number()) {
                // Read as a double so the range can be tested before narrowing: 1e39 is finite
                // here but above the largest float, about 3.4e38, and converting it would be
                // undefined behaviour.
                double v = it->get<double>();
                if (std::isfinite(v) && std::abs(v) <= std::numeric_limits<float>::max()) return static_cast<float>(v);
            }
            log::error("Physics material '" + path + "' " + key + ": expected a finite number; default kept");
            return fallback;
        };
        return PhysicsMaterial::make(number("friction", PhysicsMaterial::defaultFriction),
                                     number("bounce", PhysicsMaterial::defaultBounce), lastSegment(path));
    });
    Resources::registerLoader<InputSet>({".json"}, [](const std::string& text, const std::string& path) {
        // InputSet reports bad input by throwing; the exception stops here, its message is logged
        // as it is, and the caller gets null.
        try {
            return std::shared_ptr<InputSet>(InputSet::fromJson(text, path));
        } catch (const std::exception& e) {
            log::error(e.what());
            return std::shared_ptr<InputSet>();
        }
    });
}

} // namespace

void registerEngineComponents() {
    // A local static is initialised once, even with several threads calling, so later applications
    // skip the whole block. Should a registration throw, the static stays uninitialised and the
    // next call tries again.
    static const bool done = [] {
        registerPhysicsComponents();
        registerAnimationComponents();
        registerAudioComponents();
        registerRenderComponents();
        registerCameraComponents();
        registerInputComponents();
        registerUiComponents();
        registerTilemapComponents();
        registerNavComponents();
        registerAssetLoaders();
        return true;
    }();
    (void)done;
}

} // namespace engine
