#pragma once
// The path-finding service: collects path requests and answers them in the first phase of the next frame,
// in creation order of the requesters.
#include <vector>

#include "engine/app/module.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Application;
class PathRequester;

class Nav : public Module {
public:
    explicit Nav(Application& app) : app_(app) {}

    void frameStart() override;
    void queue(PathRequester& requester);
    size_t queued() const { return queue_.size(); }

private:
    Application& app_;
    std::vector<Ref<PathRequester>> queue_;
    std::vector<Ref<PathRequester>> due_;
};

} // namespace engine
