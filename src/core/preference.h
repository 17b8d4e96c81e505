#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/encode_decode.h"

/// The settings store: progress and options that survive a restart and resist editing by hand.
/// A value is kept in the platform's preferences as its code, "@" and a checksum of the code.
class ZUQ_Preference {
public:
    enum DataType : int { Type_Int, Type_Float, Type_Text, Type_Other };

    static ZUQ_Preference* getInstance();

    /// Stores an integer, a float (7 digits), a double (15 digits) or a text.
    template <class T>
    void _Set(const std::string& key, const T& value) {
        if constexpr (dataType<T>() == Type_Int)
            store(key, _Encode_Int(static_cast<int>(value)));
        else if constexpr (dataType<T>() == Type_Float)
            store(key, _Encode_Float(value));
        else if constexpr (dataType<T>() == Type_Text)
            store(key, _Encode_String(value));
        else
            store(key, encodeDouble(value));
    }

    /// Falls back on the default for a value that is missing or was tampered with. The default's
    /// type chooses the decoder, so it must be the type that was stored.
    template <class T>
    auto _Get(const std::string& key, const T& defaulValue) const {
        const std::optional<std::string> code = verifiedCode(key);
        if constexpr (dataType<T>() == Type_Int)
            return code ? static_cast<T>(_Decode_Int(*code)) : defaulValue;
        else if constexpr (dataType<T>() == Type_Float)
            return code ? _Decode_Float(*code) : defaulValue;
        else if constexpr (dataType<T>() == Type_Text)
            return code ? _Decode_String(*code) : std::string(defaulValue);
        else
            return code ? decodeDouble(*code, defaulValue) : defaulValue;
    }

    /// A stored index below `count`; 0 when it is absent or out of range.
    int getIndex(const std::string& key, int count) const;

    /// True for plain keys too.
    bool _isKey_AlreadyPresent(const std::string& key) const;
    /// The platform commits every frame's changes together, so this only marks the intent.
    void _SaveAll() {}
    void _deleteAll();
    void _Delete_GivenKey(const std::string& key);

    template <class T>
    static constexpr int getDataType(const T&) {
        return dataType<T>();
    }

    static std::string _Encode_Int(int value);
    static int _Decode_Int(std::string_view code);
    static std::string _Encode_Float(float value);
    static float _Decode_Float(std::string_view code);
    static std::string _Encode_String(std::string_view strValue);
    static std::string _Decode_String(std::string_view data);

    static ByteArray& _Encrypt_ByteArray(ByteArray& array);
    static ByteArray& _Decrypt_ByteArray(ByteArray& array);
    static ByteArray& _ReverseGivenByteArray(ByteArray& array);

    /// Adler-32 over the text and the salt: over UTF-16 units, or, where scrambling has broken the
    /// UTF-8, over bytes.
    static std::int64_t CRC(std::string_view str);

    /// Logs a sample text, its code and the decoded code.
    static void _checkEndecode();

private:
    template <class T>
    static constexpr DataType dataType() {
        static_assert(!std::is_same_v<T, bool>, "Store a flag as the int 0 or 1");
        if (std::is_integral_v<T> || std::is_enum_v<T>) return Type_Int;
        if (std::is_same_v<T, float>) return Type_Float;
        return std::is_convertible_v<T, std::string_view> ? Type_Text : Type_Other;
    }

    static std::string encodeDouble(double value);
    static double decodeDouble(std::string_view code, double fallback);
    static void store(const std::string& key, const std::string& code);
    static std::optional<std::string> verifiedCode(const std::string& key);
};
