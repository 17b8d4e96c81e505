#pragma once

#include <string>
#include <vector>

/// Text files, line by line.
class ZUQ_File {
public:
    /// Every line of a text asset, with nothing skipped or trimmed.
    static std::vector<std::string> readFile(const std::string& filePath);

    /// Appends a line to a file on disk, creating the file if need be.
    static void writeFile(const std::string& filePath, const std::string& writeTxt);
};
