#pragma once

#include <string>
#include <unordered_map>

/// The texts of one language, by id.
class ZUQ_Translator {
public:
    /// `path` is the XML of the whole translation table, not a file name. A language that the table
    /// lacks falls back to English.
    ZUQ_Translator(const std::string& path, const std::string& language, bool web);

    void setLanguage(const std::string& path, const std::string& language);
    void setLanguageWeb(const std::string& xmlText, const std::string& language);

    /// Empty, with a line in the log, when the language has no such id.
    std::string getString(const std::string& name) const;

private:
    std::unordered_map<std::string, std::string> Strings;
};
