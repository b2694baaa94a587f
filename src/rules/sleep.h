// A night in bed: everything carried is put down, strength and the clock
// start a new day, and the king's bed or a vampire left loose kills.
#pragma once

namespace shardkeep {

void SleepInBed();

}  // namespace shardkeep
