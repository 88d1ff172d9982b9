#include "platform/numbers/real.h"

namespace ohmwork {
namespace {

constexpr int kBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kSignBit = std::uint64_t{1} << kFractionBits;

}  // namespace

Real48Bytes ToBytes(Real48 value) {
    Real48Bytes bytes{};
    if (value == 0) return bytes;
    const int exponent = std::ilogb(ToDouble(value));
    auto fraction =
        static_cast<std::uint64_t>(std::ldexp(ToDouble(Abs(value)), kFractionBits - exponent));
    if (value > 0) fraction &= ~kSignBit;
    bytes[0] = static_cast<std::uint8_t>(exponent + kBias);
    for (int i = 1; i < 6; ++i, fraction >>= 8) bytes[i] = static_cast<std::uint8_t>(fraction);
    return bytes;
}

Real48 FromBytes(const Real48Bytes& bytes) {
    if (bytes[0] == 0) return 0;
    std::uint64_t fraction = 0;
    for (int i = 5; i >= 1; --i) fraction = fraction << 8 | bytes[i];
    const double size =
        std::ldexp(static_cast<double>(fraction | kSignBit), bytes[0] - kBias - kFractionBits);
    return (fraction & kSignBit) != 0 ? -size : size;
}

}  // namespace ohmwork
