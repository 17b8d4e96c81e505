/*
 * Reads the whole table from XML text, picks one language and keeps just its texts for lookup by
 * id. The web and plain ways of loading end in the same setLanguage, so they differ in name alone.
 */
#include "core/translator.h"

#include <algorithm>

#include "platform/assets.h"
#include "platform/errors.h"
#include "platform/system.h"
#include "platform/xml.h"

ZUQ_Translator::ZUQ_Translator(const std::string& path, const std::string& language, bool web) {
    if (web)
        setLanguageWeb(path, language);
    else
        setLanguage(path, language);
}

void ZUQ_Translator::setLanguage(const std::string& path, const std::string& language) {
    int line = 0;
    std::optional<platform::XmlElement> table = platform::parseXml(path, &line);
    if (!table)
        throw platform::FatalError("Info/TranslationDATAS, line " + std::to_string(line) +
                                   ": not well-formed XML");

    auto& languages = table->children;
    auto chosen = std::ranges::find(languages, language, &platform::XmlElement::name);
    if (chosen == languages.end()) {
        platform::log("The specified language does not exist: " + language);
        chosen = std::ranges::find(languages, "English", &platform::XmlElement::name);
    }
    if (chosen == languages.end()) throw platform::FatalError("Info/TranslationDATAS has no English texts");

    // The old texts go only after a language has been found, so a throw above leaves the previous
    // ones in use.
    Strings.clear();
    // When an id occurs twice, emplace keeps the first text. The texts can be moved out because
    // the parsed table is local and ends with this call.
    for (platform::XmlElement& entry : chosen->children)
        Strings.emplace(entry.attributes["name"], std::move(entry.text));
}

void ZUQ_Translator::setLanguageWeb(const std::string& xmlText, const std::string& language) {
    setLanguage(xmlText, language);
}

std::string ZUQ_Translator::getString(const std::string& name) const {
    if (const auto entry = Strings.find(name); entry != Strings.end()) return entry->second;
    platform::log("The specified string does not exist: " + name);
    platform::reportMissing("text " + name);
    return "";
}
