#pragma once
// A read-only view of one element of a parsed XmlDocument. It stays valid while its document lives.
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace engine {

class XmlElement {
public:
    XmlElement() = default;

    // False for the empty element that failed look-ups return.
    bool valid() const { return node_ != nullptr; }
    explicit operator bool() const { return valid(); }

    std::string name() const;
    // The first child element called name, or an empty element.
    XmlElement firstChild(std::string_view name) const;
    // The child elements in document order; only those called name unless name is empty.
    std::vector<XmlElement> children(std::string_view name = {}) const;
    // The attribute's value, "" when missing.
    std::string attribute(std::string_view name) const;
    bool hasAttribute(std::string_view name) const;
    // All descendant text and CDATA in document order, entities decoded.
    std::string textContent() const;

private:
    friend class XmlDocument;
    explicit XmlElement(pugi::xml_node_struct* node) : node_(node) {}
    pugi::xml_node_struct* node_ = nullptr;
};

inline XmlElement firstChild(const XmlElement& element, std::string_view name) {
    return element.firstChild(name);
}
inline std::string attribute(const XmlElement& element, std::string_view name) {
    return element.attribute(name);
}
inline std::string textContent(const XmlElement& element) {
    return element.textContent();
}

} // namespace engine
