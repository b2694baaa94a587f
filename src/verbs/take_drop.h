// Taking, dropping and the inventory.
#pragma once

namespace shardkeep {

void Take();       // verb 19
void Drop();       // verb 20
void Inventory();  // verb 32

}  // namespace shardkeep
