// The store file, 1926 bytes: nine slots of 32 coefficients and a degree, all as 6-byte reals, then
// nine names of a length byte and 15 characters.
#pragma once

#include <string>
#include <string_view>

#include "kelbrin/store.h"
#include "platform/result.h"

namespace ohmwork::kelbrin {

inline constexpr std::string_view kPolynomialStoreFile = "POLSZTOR.DAT";

std::string StoreToBytes(const PolynomialStoreRecord& store);
Result<PolynomialStoreRecord> StoreFromBytes(std::string_view bytes);

}  // namespace ohmwork::kelbrin
