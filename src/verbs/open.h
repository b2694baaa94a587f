// Opening doors, the gate, the safe, the coffin, the shackles and containers.
#pragma once

namespace shardkeep {

void Open();

}  // namespace shardkeep
