#pragma once

#include "platform/engine/asset_files.h"
#include "platform/json.h"
#include "platform/math.h"

namespace platform::engine {

/// Gives `read` the parsed file; a failure in either names the file.
template <class Read>
auto readJsonAsset(std::string_view path, std::string_view extension, Read read) {
    const std::filesystem::path file = assetFile(path, extension);
    return reading(file, [&] { return read(Json::parse(readFile(file), nullptr, true, true)); });
}

inline Vec3 toVec3(const Json& list) {
    return {list.at(0).get<float>(), list.at(1).get<float>(), list.at(2).get<float>()};
}

// Each leaves `value` as it is when the key is absent.
template <class T>
void readKey(const Json& record, const char* key, T& value) {
    if (record.contains(key)) value = record[key].get<T>();
}

inline void readKey(const Json& record, const char* key, Vec2& value) {
    if (record.contains(key)) value = {record[key].at(0).get<float>(), record[key].at(1).get<float>()};
}

inline void readKey(const Json& record, const char* key, Vec3& value) {
    if (record.contains(key)) value = toVec3(record[key]);
}

inline void readKey(const Json& record, const char* key, Color& value) {
    if (!record.contains(key)) return;
    const Vec3 rgb = toVec3(record[key]);
    value = {rgb.x, rgb.y, rgb.z, record[key].size() > 3 ? record[key][3].get<float>() : 1};
}

/// The value that a word stands for in a table of choices.
template <class T>
T choose(const std::string& word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [name, value] : choices)
        if (name == word) return value;
    throw std::invalid_argument("unknown choice \"" + word + '"');
}

}  // namespace platform::engine
