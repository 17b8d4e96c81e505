/*
 * Splits text assets into lines and appends lines to files on disk.
 */
#include "core/file.h"

#include <fstream>

#include "platform/assets.h"
#include "platform/system.h"
#include "platform/text.h"

std::vector<std::string> ZUQ_File::readFile(const std::string& filePath) {
    return platform::splitLines(platform::loadText(filePath));
}

void ZUQ_File::writeFile(const std::string& filePath, const std::string& writeTxt) {
    std::ofstream file(filePath, std::ios::app);
    // The endl flushes, so a write that fails on its way to disk is noticed here and logged.
    if (!(file << writeTxt << std::endl)) platform::log("Cannot write to " + filePath);
}
