// Sleeping, eating, filling the bowl and drinking.
#pragma once

namespace shardkeep {

void Sleep();
void Eat();
void Fill();
void Drink();

}  // namespace shardkeep
