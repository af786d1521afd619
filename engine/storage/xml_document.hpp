#pragma once
// A parsed XML document. Only the predefined and numeric entities are decoded; any other entity
// reference stays as written, so no document type can pull in files or grow without bound.
#include "engine/storage/xml_element.hpp"

#include <memory>
#include <optional>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace engine {

class XmlDocument {
public:
    // nullopt, with an error naming source and the position, when text is not well-formed XML or
    // does not have exactly one root element.
    static std::optional<XmlDocument> parse(std::string_view text, std::string_view source = "XML text");

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    // The root element, whatever its name.
    XmlElement root() const;

private:
    XmlDocument();
    std::unique_ptr<pugi::xml_document> doc_;
};

} // namespace engine
