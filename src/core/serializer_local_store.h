#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "platform/json.h"

/// Keeps whole objects, one to a file, in the app's data folder. It takes any type that converts to
/// and from JSON. Failures are logged, never thrown.
class zuq_SerializerLocalStore {
public:
    template <class T>
    static void Save(const std::string& _filenameWithExtension, const T& data) {
        write(_filenameWithExtension, typeid(T).name(), data);
    }

    /// Nothing when the file is absent, damaged or holds another type.
    template <class T>
    static std::optional<T> Load(const std::string& _filenameWithExtension) {
        try {
            if (const auto stored = read(_filenameWithExtension)) return stored->get<T>();
        } catch (const platform::Json::exception& error) {
            logLoadFailure(error);
        }
        return std::nullopt;
    }

    static void deleteFile(const std::string& _filenameWithExtension);

private:
    static void write(const std::string& fileName, const char* typeName, const platform::Json& data);
    static std::optional<platform::Json> read(const std::string& fileName);
    static void logLoadFailure(const std::exception& error);
};
