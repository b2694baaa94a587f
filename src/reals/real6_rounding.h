// The one rounding step shared by the extended arithmetic and the decimal
// reader: a wide exact magnitude cut to a 64-bit significand.
#pragma once

#include <cstdint>

#include "reals/real6.h"

namespace shardkeep {

__extension__ typedef unsigned __int128 UInt128;

// Rounds (-1)^negative * (magnitude + t) * 2^scale, to nearest with ties to
// even, where t is 0 when sticky is false and lies strictly between 0 and 1
// when it is true (the caller dropped non-zero bits below the magnitude).
// A sticky result needs at least 65 significant bits in the magnitude, so the
// dropped bits lie below the rounding bit.
Extended RoundToExtended(bool negative, std::int64_t scale, UInt128 magnitude, bool sticky);

}  // namespace shardkeep
