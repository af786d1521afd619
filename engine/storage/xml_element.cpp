/*
 * Answers look-ups on one element by wrapping the stored node pointer in a pugi::xml_node for the
 * length of a call. Results are new strings or further views, and an empty element gives empty
 * results, so look-ups can be chained without a check after each.
 */
#include "engine/storage/xml_element.hpp"

#include <pugixml.hpp>

namespace engine {

std::string XmlElement::name() const {
    return pugi::xml_node(node_).name();
}

XmlElement XmlElement::firstChild(std::string_view name) const {
    if (!node_) return {};
    // pugixml wants a null-terminated name, which a string_view does not promise.
    std::string key(name);
    return XmlElement(pugi::xml_node(node_).child(key.c_str()).internal_object());
}

std::vector<XmlElement> XmlElement::children(std::string_view name) const {
    std::vector<XmlElement> out;
    if (!node_) return out;
    for (pugi::xml_node child : pugi::xml_node(node_).children()) {
        if (child.type() != pugi::node_element) continue;
        if (!name.empty() && name != child.name()) continue;
        out.push_back(XmlElement(child.internal_object()));
    }
    return out;
}

std::string XmlElement::attribute(std::string_view name) const {
    if (!node_) return {};
    std::string key(name);
    return pugi::xml_node(node_).attribute(key.c_str()).value();
}

bool XmlElement::hasAttribute(std::string_view name) const {
    if (!node_) return false;
    std::string key(name);
    // True for an attribute with an empty value too, which attribute() cannot tell from a missing
    // one.
    return static_cast<bool>(pugi::xml_node(node_).attribute(key.c_str()));
}

std::string XmlElement::textContent() const {
    std::string out;
    if (!node_) return out;
    // Iterative walk: deeply nested input must not exhaust the stack.
    pugi::xml_node top(node_);
    pugi::xml_node n = top.first_child();
    while (n && n != top) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        // At a leaf, climb until a node has a next sibling. Testing for top first ends the walk
        // there, so text that follows this element is not picked up.
        while (n != top && !n.next_sibling())
            n = n.parent();
        if (n != top) n = n.next_sibling();
    }
    return out;
}

} // namespace engine
