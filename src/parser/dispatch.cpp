/*
 * Guards each resolved command before its handler runs. The checks go in a fixed order, and the
 * first one that refuses prints its message and ends the command, so at most one refusal is shown.
 */
#include "parser/dispatch.h"

#include "console/output.h"
#include "console/replies.h"
#include "state/game_state.h"
#include "state/verbs.h"

namespace shardkeep {

namespace {

bool Between(int verb, int first, int last) { return verb >= first && verb <= last; }

// Light, Say and every verb from Jump on work in the dark.
bool DarknessApplies(int verb) {
  return verb != kLightVerb && verb != kSayVerb && !Between(verb, kJumpVerb, kVerbCount);
}

bool LadderApplies(int verb, int object) {
  // Pulling the ceiling pull is allowed while on the ladder.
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

bool PassesChecks(bool (*is_lit)()) {
  const int verb = Game.VerbNumber;
  const int object = Game.ObjectNumber;
  const int location = Game.Objects[object].Location;
  const bool carried = object > 0 && Game.IsCarried(object);

  if (!Check(DarknessApplies(verb) && !is_lit(), "It's too dark!!")) return false;
  if (!Check(LadderApplies(verb, object) && Game.Flag(kOnLadder), "You'll have to climb down first.")) return false;
  if (verb <= kLastObjectVerb && !Game.IsAtHand(object)) {
    PrintBlankLine();
    ReplyNotHere();
    return false;
  }
  if (!Check((verb == kClimbVerb || verb == kTakeVerb) && carried, "You'll have to drop it first!")) return false;
  // The object > 0 test lets Drop and Eat through with no object, as they are with their special
  // words ALL and SOUP.
  if (!Check((verb == kDropVerb || verb == kEatVerb) && object > 0 && !carried, "You have to be holding it!")) {
    return false;
  }
  if (!Check(Between(verb, kFillVerb, kTieVerb) && !carried, "You have to be holding it.")) return false;
  // Push through Cut need the object lying in the current room, not carried.
  return Check(Between(verb, kPushVerb, kCutVerb) && location != Game.CurrentRoom, "You'll have to drop it first.");
}

}  // namespace

void RunCommand(const CommandHandlers& handlers) {
  Game.ShowRoom = false;
  // These are set before the checks, so they hold for a refused command too.
  Game.TurnPassed = true;
  if (!PassesChecks(handlers.is_lit)) return;
  PrintBlankLine();
  handlers.by_verb[Game.VerbNumber]();
}

}  // namespace shardkeep
