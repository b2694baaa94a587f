// Opening doors, the gate, the safe, the coffin, the shackles and containers.
#pragma once

namespace shardkeep {

void Open();       // verb 2
void SwingOpen();  // "The ... swings open!" and the object leaves the room

}  // namespace shardkeep
