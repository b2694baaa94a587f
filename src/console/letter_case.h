// Case conversions: only the letters A to Z and a to z change; every other
// byte, accented letters included, stays as it is.
#pragma once

#include "state/text.h"

namespace shardkeep {

Text UpperCase(const Text& text);
Text LowerCase(const Text& text);

}  // namespace shardkeep
