// Sleeping, eating, filling the bowl and drinking.
#pragma once

namespace shardkeep {

void SleepInBed();
void Sleep();  // verb 23
void Eat();    // verb 21
void Fill();   // verb 11
void Drink();  // verb 12

}  // namespace shardkeep
