// The standard replies many handlers share. Each prints its message as an
// indented line; all but NothingHappened then drop the commands still
// waiting in the command ring.
#pragma once

namespace shardkeep {

void ReplyNotHere();          // "That's not here!"
void ReplyAlreadyDone();      // "That's already been done!"
void ReplyDoesNotWork();      // "That doesn't work."
void ReplyWrongKey();         // "That's not the right key!"
void ReplyNothingHappened();  // "Nothing happened." (keeps the ring)
void ReplyCannotReach();      // "You can't reach it!"
void ReplyDoNotHaveThat();    // "You don't have that!"
void ReplyCannotGoThatWay();  // "You can't go that way."
void ReplyMustHoldSpell();    // "You must be holding a spell to use it!"

// "There's nothing special about the <name in small letters>." for the
// object of the present command; keeps the ring.
void NothingSpecial();

}  // namespace shardkeep
