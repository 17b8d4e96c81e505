/*
 * Parses a document with pugixml and converts its elements recursively into XmlElement values, or
 * finds the line of the error.
 */
#include "platform/xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace platform {
namespace {

XmlElement convert(pugi::xml_node node) {
    // This is the first piece of text directly inside the element: "x" for <a>x<b/>y</a>.
    XmlElement element{.name = node.name(), .text = node.text().get()};
    for (pugi::xml_attribute attribute : node.attributes())
        element.attributes[attribute.name()] = attribute.value();
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element) element.children.push_back(convert(child));
    return element;
}

}  // namespace

std::optional<XmlElement> parseXml(std::string_view document, int* faultyLine) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(
        document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (result) return convert(parsed.document_element());
    if (faultyLine)
        *faultyLine = 1 + static_cast<int>(std::ranges::count(document.substr(0, result.offset), '\n'));
    return std::nullopt;
}

}  // namespace platform
