// Spells said with verb 22: LIOHT, CUMBINI, LOCATE and REVIVO.
#pragma once

namespace shardkeep {

void Say();
void ReviveStatue();

}  // namespace shardkeep
