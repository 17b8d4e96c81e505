#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct XmlElement {
    std::string name;
    std::string text;  ///< with entities resolved and blanks kept
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;
};

/// The root element of a UTF-8 document; nothing when it is malformed, and then `faultyLine` says where.
std::optional<XmlElement> parseXml(std::string_view document, int* faultyLine = nullptr);

}  // namespace platform
