// Spells said with SAY: LIOHT, CUMBINI, LOCATE and REVIVO.
#pragma once

namespace shardkeep {

void Say();

}  // namespace shardkeep
