/*
 * Stores each object as CBOR bytes in a file of its own under the data folder. The `Save` and
 * `Load` templates convert between the caller's type and JSON, and the functions here handle only
 * JSON and files. Reading lets parse errors escape, because `Load` catches them and turns them
 * into an empty result.
 */
#include "core/serializer_local_store.h"

#include <fmt/format.h>

#include <fstream>

#include "platform/system.h"

namespace {

std::string pathOf(const std::string& fileName) {
    return platform::dataFolder() / fileName;
}

}  // namespace

void zuq_SerializerLocalStore::write(const std::string& fileName, const char* typeName,
                                     const platform::Json& data) {
    const std::string path = pathOf(fileName);
    platform::log("File Save path : " + path);
    // Opening truncates an existing file, so a save replaces the stored object and never merges
    // with it.
    std::ofstream file(path, std::ios::binary);
    platform::log(fmt::format("{} : Data : {}", typeName, file.good()));
    platform::log("Formatter : CBOR");

    std::string bytes;
    platform::Json::to_cbor(data, bytes);
    // The flush pushes buffered bytes out before the stream is tested, so a write that fails late
    // is still reported here.
    if (file << bytes << std::flush)
        platform::log(fmt::format("Save file {} is sucess {}", path, bytes.size()));
    else
        platform::log("Cannot write to " + path);
}

std::optional<platform::Json> zuq_SerializerLocalStore::read(const std::string& fileName) {
    const std::string path = pathOf(fileName);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // An absent file ends here without an exception; an empty one has size 0, passes, and fails in
    // the parser.
    if (error) return std::nullopt;
    platform::log("File Load path : " + path);
    platform::log(fmt::format("Read file {} is sucess {}", path, size));
    std::ifstream file(path, std::ios::binary);
    return platform::Json::from_cbor(file);
}

void zuq_SerializerLocalStore::logLoadFailure(const std::exception& error) {
    platform::log(fmt::format("Load excep : {}", error.what()));
}

void zuq_SerializerLocalStore::deleteFile(const std::string& _filenameWithExtension) {
    const std::string path = pathOf(_filenameWithExtension);
    std::error_code error;
    // A failed check also yields false, so it is logged as an absent file.
    if (!std::filesystem::exists(path, error)) {
        platform::log("file not present in path...");
        return;
    }
    platform::log(fmt::format("Call delete file... : {} Path : {}", _filenameWithExtension, path));
    std::filesystem::remove(path, error);
    if (error) platform::log("Exception for delete file : " + error.message());
}
