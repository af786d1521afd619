#pragma once
// The clip table asset: every clip the game may play, by name, with its length.
//
// JSON form:
//   { "clips": [ {"name": "jump", "length": 0.42}, {"name": "forestAmbient", "length": 60} ] }
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip.hpp"

namespace engine {

class ClipTable {
public:
    // Bad JSON or a wrong value type logs an error and gives nullptr; a clip without a name or with a
    // negative length is skipped with a warning, a repeated name keeps the first.
    static std::shared_ptr<ClipTable> fromJson(const std::string& text);

    // Adds a clip (or gives the one already of that name).
    std::shared_ptr<Clip> add(std::string name, double length);
    // The shared clip of that name; null when the table has none.
    std::shared_ptr<Clip> find(std::string_view name) const;
    // Sorted by name.
    const std::vector<std::shared_ptr<Clip>>& clips() const { return clips_; }

private:
    std::vector<std::shared_ptr<Clip>> clips_;
};

} // namespace engine
