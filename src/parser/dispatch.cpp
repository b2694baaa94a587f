#include "parser/dispatch.h"

#include <array>

#include "admin/save_restore.h"
#include "admin/score.h"
#include "console/output.h"
#include "console/replies.h"
#include "parser/verbs.h"
#include "rules/light_movement.h"
#include "rules/rest.h"
#include "rules/spells.h"
#include "state/game_state.h"
#include "verbs/examine.h"
#include "verbs/open.h"
#include "verbs/puzzle_verbs.h"
#include "verbs/take_drop.h"
#include "verbs/tie_push.h"

namespace shardkeep {

namespace {

void Quit() { Game.QuitRequested = true; }
void Restart() { Game.RestartRequested = true; }

using Handler = void (*)();

// The handler of every verb, by verb number.
constexpr std::array<Handler, kVerbCount + 1> kHandlers = {
    nullptr,
    Examine, Open,  Search, Press,   Attack,  Light, Play,    Smell, Move,  Clean,  // 1 to 10
    Fill,    Drink, Tie,    Push,    Pull,    Break, Cut,     Climb, Take,  Drop,   // 11 to 20
    Eat,     Say,   Sleep,  Jump,    Go,      Go,    Go,      Go,    Go,    Go,     // 21 to 30
    Look,    Inventory, Quit, Restart, ShowInstructions, TogglePrinter, ShowScore,  // 31 to 37
    SaveGame, RestoreGame,                                                          // 38, 39
};

bool Between(int verb, int first, int last) { return verb >= first && verb <= last; }

bool DarknessApplies(int verb) {
  return verb != kLightVerb && verb != kSayVerb && !Between(verb, kJumpVerb, kVerbCount);
}

bool LadderApplies(int verb, int object) {
  if (verb == kPullVerb && object == kCeilingPull) return false;
  return verb != kExamineVerb && verb != kClimbVerb && verb != kSayVerb && verb != kJumpVerb &&
         !Between(verb, kLookVerb, kVerbCount);
}

// One command check: its message after a blank line; false when it refuses.
bool Check(bool refuses, const char* message) {
  if (!refuses) return true;
  PrintBlankLine();
  PrintIndented(message);
  return false;
}

bool PassesChecks() {
  const int verb = Game.VerbNumber;
  const int object = Game.ObjectNumber;
  const int location = Game.Objects[object].Location;
  const bool carried = object > 0 && Game.IsCarried(object);

  if (!Check(DarknessApplies(verb) && !IsLit(), "It's too dark!!")) return false;
  if (!Check(LadderApplies(verb, object) && Game.Flag(kOnLadder), "You'll have to climb down first.")) return false;
  if (verb <= kLastObjectVerb && !Game.IsAtHand(object)) {
    PrintBlankLine();
    ReplyNotHere();
    return false;
  }
  if (!Check((verb == kClimbVerb || verb == kTakeVerb) && carried, "You'll have to drop it first!")) return false;
  if (!Check((verb == kDropVerb || verb == kEatVerb) && object > 0 && !carried, "You have to be holding it!")) {
    return false;
  }
  if (!Check(Between(verb, kFillVerb, kTieVerb) && !carried, "You have to be holding it.")) return false;
  return Check(Between(verb, kPushVerb, kCutVerb) && location != Game.CurrentRoom, "You'll have to drop it first.");
}

}  // namespace

void RunCommand() {
  Game.ShowRoom = false;
  Game.TurnPassed = true;
  if (!PassesChecks()) return;
  PrintBlankLine();
  kHandlers[Game.VerbNumber]();
}

}  // namespace shardkeep
