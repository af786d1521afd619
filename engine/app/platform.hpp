#pragma once
// Platform services as plain state: headless, nothing here reaches the operating system.
#include <string>
#include <vector>

namespace engine {

enum class PlatformKind { Other, Android, Browser };

struct Platform {
    int targetFrameRate = -1;
    bool screenNeverSleeps = false;
    bool cursorVisible = true;
    bool cursorLocked = false;
    PlatformKind kind = PlatformKind::Other;
    std::string version = "1.0";
    int qualityLevel = 0;
    bool quitRequested = false;
    // Addresses the game asked to open; never launched headless.
    std::vector<std::string> openedAddresses;
};

} // namespace engine
