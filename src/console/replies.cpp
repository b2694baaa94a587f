/*
 * Fixed reply texts printed as indented lines. Most go through ReplyAndClear, which then calls
 * Game.ClearHistory. ReplyNothingHappened and NothingSpecial print without clearing.
 */
#include "console/replies.h"

#include "console/letter_case.h"
#include "console/output.h"
#include "state/game_state.h"

namespace shardkeep {

namespace {

void ReplyAndClear(const char* message) {
  PrintIndented(message);
  Game.ClearHistory();
}

}  // namespace

void ReplyNotHere() { ReplyAndClear("That's not here!"); }
void ReplyAlreadyDone() { ReplyAndClear("That's already been done!"); }
void ReplyDoesNotWork() { ReplyAndClear("That doesn't work."); }
void ReplyWrongKey() { ReplyAndClear("That's not the right key!"); }
void ReplyNothingHappened() { PrintIndented("Nothing happened."); }
void ReplyCannotReach() { ReplyAndClear("You can't reach it!"); }
void ReplyDoNotHaveThat() { ReplyAndClear("You don't have that!"); }
void ReplyCannotGoThatWay() { ReplyAndClear("You can't go that way."); }
void ReplyMustHoldSpell() { ReplyAndClear("You must be holding a spell to use it!"); }

void NothingSpecial() {
  // The name comes from the object numbered Game.ObjectNumber. PrintIndented cuts the whole line,
  // indent included, to 255.
  PrintIndented("There's nothing special about the " + LowerCase(Game.Objects[Game.ObjectNumber].Name) + ".");
}

}  // namespace shardkeep
