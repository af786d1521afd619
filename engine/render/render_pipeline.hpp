#pragma once
// A render pipeline asset: its name, its kind and whether it renders in high dynamic range.
#include <string>

namespace engine {

class RenderPipeline {
public:
    explicit RenderPipeline(std::string name, std::string type = "2D", bool isHdr = false)
        : hdr(isHdr), name_(std::move(name)), type_(std::move(type)) {}

    const std::string& name() const { return name_; }
    const std::string& type() const { return type_; }

    bool hdr;

private:
    std::string name_;
    std::string type_;
};

} // namespace engine
