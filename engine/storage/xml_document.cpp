/*
 * Parses text into a pugixml tree and hands out its root as a view. parse() builds the tree in a
 * local document, gives up at the first check that fails, and otherwise moves the document out to
 * the caller. root() wraps the tree's own node pointer and copies nothing.
 */
#include "engine/storage/xml_document.hpp"

#include "engine/core/log.hpp"

#include <pugixml.hpp>

namespace engine {

// The special members are defined here because the header only forward-declares
// pugi::xml_document, and unique_ptr needs the complete type to delete it.
XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

std::optional<XmlDocument> XmlDocument::parse(std::string_view text, std::string_view source) {
    XmlDocument doc;
    // White-space-only text is kept: it is part of an element's text content.
    unsigned options = pugi::parse_default | pugi::parse_ws_pcdata;
    pugi::xml_parse_result result = doc.doc_->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) {
        log::error(std::string(source) + ": invalid XML at byte " + std::to_string(result.offset) + ": " +
                   result.description());
        return std::nullopt;
    }
    if (!doc.doc_->document_element()) {
        log::error(std::string(source) + ": XML has no root element");
        return std::nullopt;
    }
    // document_element() finds only the first root, so two sibling roots would pass the check
    // above; nodes that are not elements do not count.
    int roots = 0;
    for (pugi::xml_node n : doc.doc_->children())
        if (n.type() == pugi::node_element) ++roots;
    if (roots > 1) {
        log::error(std::string(source) + ": XML has more than one root element");
        return std::nullopt;
    }
    return doc;
}

XmlElement XmlDocument::root() const {
    if (!doc_) return {}; // moved from
    return XmlElement(doc_->document_element().internal_object());
}

} // namespace engine
