#include "rules/turn_events.h"

#include <span>

#include "console/output.h"
#include "data/passages.h"
#include "rules/beds.h"
#include "rules/clock.h"
#include "rules/light.h"
#include "rules/sleep.h"
#include "state/game_state.h"
#include "state/rule_numbers.h"

namespace shardkeep {

namespace {

bool Alive() { return !Game.PlayerDead; }

void Die(const char* passage) {
  PrintIndentedLines(ReadPassage(passage));
  Game.PlayerDead = true;
}

// Step 1: the count of matches is kept only while the matchbook is held.
void ForgetMatchesNotHeld() {
  if (!Game.IsCarried(kMatchbook)) Game.MatchesHeld = 0;
}

// Step 2: every stay in the beast's room starts with its greeting.
void EndBeastStayOutsideItsRoom() {
  if (Game.CurrentRoom != kBeastsRoom) Game.ClearFlag(kBeastGreeted);
}

// Step 3: the cord can be carried only within the tower.
void ReturnCordToTower() {
  if (Game.IsCarried(kCord) && Game.CurrentRoom != kTower) {
    Game.Load -= kCordLoad;
    Game.Objects[kCord].Location = kTower;
  }
}

// Step 4: once the board lies across the soft floor it stays there.
void FixBoardInFloor() {
  if (Game.Objects[kBoard].Location == kSoftFloorRoom) Game.Objects[kBoard].Weight = 0;
}

// Step 6.
void VampireActs() {
  if (!Game.IsHere(kVampire)) return;
  PrintBlankLine();
  if (!Game.IsCarried(kCrucifix)) {
    Die("VAMPKILL");
  } else if (Game.Flag(kVampireHeldOff)) {
    PrintIndented("The vampire stares at the crucifix, eyes full of fear.");
  } else {
    PrintIndented("     The vampire eyes you hungrily.  He slowly starts to walk");
    PrintIndented("toward you, ready to sink his teeth into your neck.  You hold");
    PrintIndented("up the crucifix, and he quickly steps away.");
    Game.SetFlag(kVampireHeldOff);
  }
}

// Step 7: the medusa belongs to her room, wherever object 3 lies.
void MedusaActs() {
  if (Game.CurrentRoom != kMedusasRoom || Game.Flag(kMedusaDead)) return;
  PrintBlankLine();
  if (Game.IsCarried(kMirror)) {
    PrintIndented("The deadly hideous medusa turns to face you, but you hold up the");
    PrintIndented("mirror and she dies by her own reflection!");
    Game.SetFlag(kMedusaDead);
    Game.Objects[kMedusa].Name = "STONE STATUE";
    Game.Score += kMedusaPoints;
  } else {
    Die("MEDUSA");
  }
}

// Step 8, the first turn of a stay: only shield and armor together save the
// player.
void BeastGreets() {
  Game.SetFlag(kBeastGreeted);
  const int protection = (Game.IsCarried(kShield) ? 2 : 0) + (Game.IsCarried(kArmor) ? 1 : 0);
  switch (protection) {
    case 0: Die("NONOTHING"); break;
    case 1: Die("ONLYARMOR"); break;
    case 2: Die("ONLYSHIELD"); break;
    default: PrintIndentedLines(ReadPassage("BOTHTHINGS")); break;
  }
}

// Step 8, the later turns of a stay.
void BeastWatches() {
  if (!Game.IsCarried(kShield)) {
    PrintIndented("     Dropping your shield probably wasn't one of the smarter");
    PrintIndented("things you have ever done.  You can almost see the beast smile");
    PrintIndented("as he turns you into charcoal.");
    Game.PlayerDead = true;
  }
  if (Alive() && !Game.IsCarried(kArmor)) {
    PrintIndented("     You may withstood his first attack, but you still need");
    PrintIndented("your armor to live.  With one swing, he cuts you in two.");
    Game.PlayerDead = true;
  }
  if (Alive()) PrintIndented("The powerful beast waits for you to attack.");
}

// Step 8.
void BeastActs() {
  if (!Game.IsHere(kBeast)) return;
  PrintBlankLine();
  if (Game.Flag(kBeastGreeted)) {
    BeastWatches();
  } else {
    BeastGreets();
  }
}

// What is said at one mark of the food reserve or the clock.
struct Warning {
  int mark;
  const char* line;
};

// The warning at this mark, or none.
const Warning* FindWarning(std::span<const Warning> warnings, std::int64_t mark) {
  for (const Warning& warning : warnings) {
    if (warning.mark == mark) return &warning;
  }
  return nullptr;
}

constexpr Warning kHungerWarnings[] = {
    {kHungryMark, "You're getting hungry!"},
    {kEatSoonMark, "You'd better eat soon!"},
    {kStarvingMark, "You will DIE if you don't eat!"},
};

// Step 9: the warnings fall on exact marks of the food reserve.
void HungerTakesItsCourse() {
  const std::int64_t mark = EnergyMark();
  if (mark == kStarvedMark) {
    PrintBlankLine();
    Die("NOFOOD");
  } else if (const Warning* warning = FindWarning(kHungerWarnings, mark)) {
    PrintBlankLine();
    PrintIndented(warning->line);
  }
}

// Step 10, the last mark: asleep on a bed, or caught asleep on the floor.
void PlayerCollapses() {
  if (HasBed(Game.CurrentRoom)) {
    PrintIndented("You collapse onto the nearest bed.");
    SleepInBed();
    return;
  }
  PrintIndented("You collapse onto the hard floor.");
  Die(Game.CurrentRoom < kFirstCastleRoom ? "SLEEPDUNGEON" : "GOTCAUGHT");
}

constexpr Warning kFatigueWarnings[] = {
    {kAfternoonMark, "\"Wendo, I'll take door number two.\""},
    {kBedtimeMark, "Almost bedtime!"},
    {kVeryTiredMark, "You are very tired!"},
    {kEyesClosingMark, "You can barely keep your eyes open!"},
};

// Step 10: the warnings fall on exact marks of the clock.
void FatigueTakesItsCourse() {
  const std::int64_t mark = ClockMark();
  if (mark == kCollapseMark) {
    PrintBlankLine();
    PlayerCollapses();
  } else if (const Warning* warning = FindWarning(kFatigueWarnings, mark)) {
    PrintBlankLine();
    PrintIndented(warning->line);
  }
}

// Step 11: a lit candle burns down wherever it is; the player hears about it
// only with the candle at hand in the dark rooms.
void CandleBurns() {
  if (Game.CandleLife <= 0) return;
  Game.CandleLife -= 1;
  if (!Game.IsAtHand(kCandle) || Game.CurrentRoom >= kFirstCastleRoom) return;
  if (Game.CandleLife < kCandleDimBelow) PrintBlankLine();
  if (Game.CandleLife == 0) {
    PrintIndented("The candle went out!");
  } else if (Game.CandleLife < kCandleDimBelow) {
    PrintIndented("The candle is getting dim!");
  }
}

// Step 12: after the candle, so the turn it goes out already counts as dark.
void DarknessTakesItsCourse() {
  if (IsLit()) {
    Game.DarkTurns = 0;
    return;
  }
  Game.DarkTurns += 1;
  PrintBlankLine();
  if (Game.DarkTurns == 1) {
    PrintIndented("Help!  I'm afraid of the dark!");
  } else if (Game.DarkTurns == kDarkTurnsToDie) {
    Die("DARK");
  }
}

// The whole-number load against the real strength, compared as extended values.
bool Overloaded() { return Compare(ExtendedFromInteger(Game.Load), Game.Strength.Widen()) > 0; }

// The carried object with the lowest number, 0 when nothing is carried.
int FirstCarriedObject() {
  for (int object = 1; object <= kObjectCount; ++object) {
    if (Game.IsCarried(object)) return object;
  }
  return 0;
}

// Step 13: objects fall, lowest number first, until the load is bearable or
// nothing is left to drop. In the maze they land at its way out.
void OverloadForcesDrop() {
  if (!Overloaded()) return;
  PrintBlankLine();
  PrintIndented("You are getting weaker and are forced to drop: ");
  while (Overloaded()) {
    const int object = FirstCarriedObject();
    if (object == 0) return;
    PrintIndented(" " + Game.Objects[object].Name);
    Game.Load -= Game.Objects[object].Weight;
    Game.Objects[object].Location = Game.PutDownRoom();
  }
}

}  // namespace

// The world's step after every turn. A death in one step skips every later
// step that may print or kill.
void TurnEvents() {
  ForgetMatchesNotHeld();
  EndBeastStayOutsideItsRoom();
  ReturnCordToTower();
  FixBoardInFloor();
  AdvanceClock();
  VampireActs();
  if (Alive()) MedusaActs();
  if (Alive()) BeastActs();
  if (Alive()) HungerTakesItsCourse();
  if (Alive()) FatigueTakesItsCourse();
  if (Alive()) CandleBurns();
  if (Alive()) DarknessTakesItsCourse();
  if (Alive()) OverloadForcesDrop();
}

}  // namespace shardkeep
