/*
 * Plays out a night in bed: carried objects are left in the room, strength and clock restart,
 * energy is capped at the morning level, and two endings kill.
 */
#include "rules/sleep.h"

#include "console/output.h"
#include "data/passages.h"
#include "rules/clock.h"
#include "state/game_state.h"
#include "state/rule_numbers.h"

namespace shardkeep {

void SleepInBed() {
  PrintIndented("The bed is soft and comfortable, and you slip into a deep slumber.");
  Game.ClearFlag(kBowlFull);
  PrintBlankLine();
  for (int object = 1; object <= kObjectCount; ++object) {
    if (Game.IsCarried(object)) Game.Objects[object].Location = Game.CurrentRoom;
  }
  // Every carried object was just put down, so nothing is left to weigh.
  Game.Load = 0;
  Game.Strength = Real6::FromInteger(kFullStrength);
  Game.Time = Real6::FromInteger(kWakingHour);
  // A night's sleep leaves the player hungry.
  const Extended morning_energy = ExtendedOf(kMorningEnergy);
  // Energy is only lowered here; a reserve already below the morning level keeps its value.
  if (CompareReal(Game.Energy, morning_energy) > 0) Game.Energy = Real6::Narrow(morning_energy);
  if (Game.CurrentRoom == kKingsBedRoom) {
    PrintIndentedLines(ReadPassage("KINGSBED"));
    Game.PlayerDead = true;
  } else if (Game.Rooms[kSlabRoom].Exits[kDown] == kCryptRoom) {
    PrintIndentedLines(ReadPassage("FORGOTVAMP"));
    Game.PlayerDead = true;
  }
  if (!Game.PlayerDead) PrintIndented("You wake up and stretch, ready to start a new day.");
}

}  // namespace shardkeep
