/*
 * Turns the array of store slots into a fixed-size byte string and back. Both directions pass over
 * the slots twice, first for the numbers and then for the names, so the two functions must keep
 * the same order. Reading reports bad contents as a Failure.
 */
#include "kelbrin/store_file.h"

#include "platform/system/bytes.h"
#include "platform/text.h"

namespace ohmwork::kelbrin {

std::string StoreToBytes(const PolynomialStoreRecord& store) {
    std::string bytes;
    for (const StoreSlot& slot : store) {
        for (const Real48 coefficient : slot.coefficients) AppendReal(bytes, coefficient);
        AppendReal(bytes, slot.degree);
    }
    for (const StoreSlot& slot : store) {
        AppendByte(bytes, Length(slot.name));
        bytes += slot.name + Repeated('\0', kLongestName - Length(slot.name));
    }
    return bytes;
}

Result<PolynomialStoreRecord> StoreFromBytes(std::string_view bytes) {
    ByteReader reader(bytes);
    PolynomialStoreRecord store;
    for (StoreSlot& slot : store) {
        for (Real48& coefficient : slot.coefficients) coefficient = reader.Real();
        const double degree = ToDouble(reader.Real());
        // Tested before the cast to int, so that 2.5 is refused and not cut to 2; -1 passes, as
        // the mark of an empty slot.
        if (degree < -1 || degree > kHighestDegree || degree != std::trunc(degree)) {
            return Failure{"It holds an impossible degree"};
        }
        slot.degree = static_cast<int>(degree);
    }
    for (StoreSlot& slot : store) {
        const int length = reader.Byte();
        if (length > kLongestName) return Failure{"It holds a name of an impossible length"};
        slot.name = reader.Bytes(kLongestName).substr(0, length);
    }
    // One check after the last read covers them all; bytes left over are not looked for.
    if (reader.RanShort()) return Failure{"It is too short"};
    return store;
}

}  // namespace ohmwork::kelbrin
