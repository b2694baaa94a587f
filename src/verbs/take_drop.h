// Taking, dropping and the inventory.
#pragma once

namespace shardkeep {

void Take();
void Drop();
void Inventory();

}  // namespace shardkeep
