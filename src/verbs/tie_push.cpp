/*
 * Five object verbs (tie, push, pull, break and cut) pass row tables to RunVerbTable, whose first
 * matching row acts and scores. RopeFallsThroughHole is shared with the revival spell. The rope
 * puzzle depends on order. Tied before the statue becomes the stand, the rope only sets kRopeTied,
 * and ReviveStatue drops it later. Tied to the stand, it drops at once. Actions send used objects
 * to kNowhere, put found objects in the current room and rewrite room exits.
 */
#include "verbs/tie_push.h"

#include <cstdint>

#include "console/output.h"
#include "console/replies.h"
#include "state/game_state.h"
#include "verbs/bookcase.h"
#include "verbs/verb_table.h"
#include "state/rule_numbers.h"

namespace shardkeep {

namespace {

// Revival renames the statue "STAND", and RopeFallsThroughHole renames it again, after which this
// is false.
bool StatueIsTheStand() { return Game.Objects[kStatue].Name == "STAND"; }

// The rope leaves the player's hands, tied to object 78.
void TieTheRope() {
  Game.SetFlag(kRopeTied);
  Game.Load = static_cast<std::int16_t>(Game.Load - kRopeLoad);
  // A weight of 0 makes the take rules refuse the rope from now on.
  Game.Objects[kRope].Weight = 0;
  Game.Objects[kRope].Location = kNowhere;
  Game.Objects[kRope].Name = "ROPE TIED TO STAND";
}

void SmashTheJar() {
  PrintIndented("Smash!  Water runs all over the floor!  You see something else...");
  Game.Objects[kWaterJar].Location = kNowhere;
  Game.Objects[kWaterShard].Location = Game.CurrentRoom;
}

// The rope rows prompt "To what? " and accept only the statue, and StatueIsTheStand picks whether
// the rope falls now. The string tied to the magnet sets kStringTied, which the take code needs,
// with the magnet carried, to reach the metal shard.
constexpr VerbRow kTieRows[] = {
    {.object = kRope, .prompt = kToWhat, .with = kStatue, .condition = StatueIsTheStand,
     .action =
         [] {
           TieTheRope();
           RopeFallsThroughHole();
         },
     .points = kRopeFallsPoints},
    {.object = kRope, .prompt = kToWhat, .with = kStatue,
     .action =
         [] {
           TieTheRope();
           PrintIndented("O.K.  It's done.");
         }},
    {.object = kRope, .prompt = kToWhat, .with = kAnother, .action = ReplyDoesNotWork},
    {.object = kString, .prompt = kToWhat, .with = kMagnet,
     .action =
         [] {
           Game.SetFlag(kStringTied);
           // The string's weight leaves the load; the magnet keeps its own and only changes its
           // name.
           Game.Load = static_cast<std::int16_t>(Game.Load - Game.Objects[kString].Weight);
           Game.Objects[kString].Location = kNowhere;
           Game.Objects[kMagnet].Name = "STRING TIED TO MAGNET";
           PrintIndented("Done.");
         }},
    {.object = kString, .prompt = kToWhat, .with = kAnother, .action = ReplyDoesNotWork},
    {.object = kAnyOther, .action = [] { PrintIndented("You can't tie that to anything!"); }},
};

constexpr VerbRow kPushRows[] = {
    {.object = kMural,
     .action =
         [] {
           PrintIndented("It was a door!");
           Game.Rooms[kMuralRoom].Exits[kEast] = kBehindMural;
           Game.Objects[kMural].Location = kNowhere;
         },
     .points = kMuralDoorPoints},
    // Pushed, the bookcase leaves the shield where the player stands.
    {.object = kBookcase, .condition = ShieldStillHidden,
     .action = [] { FindShield(Game.CurrentRoom); }, .points = kShieldPoints},
    {.object = kBookcase, .action = NothingMoreBehindBookcase},
    {.object = kAnyOther, .action = ReplyNothingHappened},
};

// The pull works only while kOnLadder is set. It then leaves for kNowhere and gives the junction
// its up exit.
constexpr VerbRow kPullRows[] = {
    {.object = kCeilingPull, .condition = [] { return Game.Flag(kOnLadder); },
     .action =
         [] {
           PrintIndented("A staircase unfolds from the ceiling!");
           Game.Rooms[kJunction].Exits[kUp] = kSlumberHall;
           Game.Objects[kCeilingPull].Location = kNowhere;
         },
     .points = kStaircasePoints},
    {.object = kCeilingPull, .action = ReplyCannotReach},
    {.object = kAnyOther, .action = ReplyNothingHappened},
};

// Either breaker smashes the jar with the same action and points; any other answer fails.
constexpr VerbRow kBreakRows[] = {
    {.object = kWaterJar, .prompt = kWithWhat, .with = kFirstBreaker, .action = SmashTheJar, .points = kWaterShardPoints},
    {.object = kWaterJar, .prompt = kWithWhat, .with = kSecondBreaker, .action = SmashTheJar, .points = kWaterShardPoints},
    {.object = kWaterJar, .prompt = kWithWhat, .with = kAnother, .action = ReplyDoesNotWork},
    {.object = kAnyOther, .action = [] { PrintIndented("Why would want to break that?!"); }},
};

constexpr VerbRow kCutRows[] = {
    {.object = kShreddable, .prompt = kWithWhat, .with = kCutter,
     .action =
         [] {
           PrintIndented("A black key is nestled among the shreds!");
           Game.Objects[kBlackKey].Location = Game.CurrentRoom;
           Game.Objects[kShreddable].Location = kNowhere;
         },
     .points = kBlackKeyPoints},
    {.object = kShreddable, .prompt = kWithWhat, .with = kAnother, .action = ReplyDoesNotWork},
    {.object = kAnyOther, .action = [] { PrintIndented("Whatever for?"); }},
};

}  // namespace

// The statue object itself becomes the hanging rope in kRopeRoom while the junction gains its down
// exit, whether the rope was tied before or after revival.
void RopeFallsThroughHole() {
  PrintIndented("The rope falls through the hole in the floor!");
  Game.Rooms[kJunction].Exits[kDown] = kRopeRoom;
  Game.Objects[kStatue].Name = "ROPE FROM CEILING";
  Game.Objects[kStatue].Location = kRopeRoom;
}

void Tie() { RunVerbTable(kTieRows); }

void Push() { RunVerbTable(kPushRows); }

void Pull() { RunVerbTable(kPullRows); }

void Break() { RunVerbTable(kBreakRows); }

void Cut() { RunVerbTable(kCutRows); }

}  // namespace shardkeep
