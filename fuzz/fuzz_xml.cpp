// XML text from outside: parsing any bytes gives a document or nullopt with an error; every element of
// a document can be walked, and its names, attributes and text read, without a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/xml_document.hpp"

namespace {

void quiet(engine::LogLevel, std::string_view) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setSink(&quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto doc = engine::XmlDocument::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.xml");
    if (!doc) return 0;
    engine::XmlElement root = doc->root();
    if (!root) __builtin_trap();
    (void)root.textContent();
    // Breadth first with an explicit queue: the nesting depth is the input's to choose. Text is read for
    // the first elements only, since reading it for each of a deep chain would take quadratic time.
    std::vector<engine::XmlElement> pending{root};
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const engine::XmlElement e = pending[i];
        const std::string name = e.name();
        (void)e.attribute("id");
        (void)e.hasAttribute("name");
        (void)e.firstChild(name);
        if (i < 16) (void)e.textContent();
        for (const engine::XmlElement& c : e.children())
            pending.push_back(c);
    }
    return 0;
}
