// The fields of binary files, little-endian.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/numbers/real.h"

namespace ohmwork {

// Reading past the end gives zeros and is remembered, so one check after the last field will do.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    bool RanShort() const { return ran_short_; }

    std::string Bytes(std::size_t count) {
        std::string bytes(rest_.substr(0, count));
        rest_.remove_prefix(bytes.size());
        ran_short_ = ran_short_ || bytes.size() < count;
        bytes.resize(count);
        return bytes;
    }
    std::uint8_t Byte() { return Bytes(1).front(); }
    std::int16_t Int16() {
        const int low = Byte();
        return static_cast<std::int16_t>(low | Byte() << 8);
    }
    Real48 Real() {
        Real48Bytes bytes{};
        for (std::uint8_t& byte : bytes) byte = Byte();
        return FromBytes(bytes);
    }

private:
    std::string_view rest_;
    bool ran_short_ = false;
};

inline void AppendByte(std::string& to, int value) { to += static_cast<char>(value); }

inline void AppendInt16(std::string& to, int value) {
    AppendByte(to, value);
    AppendByte(to, value >> 8);
}

inline void AppendReal(std::string& to, Real48 value) {
    for (const std::uint8_t byte : ToBytes(value)) AppendByte(to, byte);
}

}  // namespace ohmwork
