#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/errors.h"

namespace platform::engine {

/// The file that a resource path stands for.
std::filesystem::path assetFile(std::string_view path, std::string_view extension);
bool hasAsset(std::string_view path, std::string_view extension);
/// Throws FatalError if the file cannot be read.
std::string readFile(const std::filesystem::path& file);
void noteMissingAsset(std::string_view path);

/// Runs `read`, and turns whatever goes wrong in it into a FatalError that names the file.
template <class Read>
auto reading(const std::filesystem::path& file, Read read) {
    try {
        return read();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        throw FatalError(file.string() + " is malformed: " + error.what());
    }
}

/// Assets of one kind by resource path, each loaded once.
template <class Asset>
class AssetCache {
public:
    template <class Load>
    const Asset& get(std::string_view path, Load load) {
        const auto known = assets_.find(path);
        return known != assets_.end() ? known->second : assets_.emplace(path, load()).first->second;
    }

private:
    std::map<std::string, Asset, std::less<>> assets_;
};

}  // namespace platform::engine
