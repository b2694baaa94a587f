/*
 * Answers examine and smell by handing a table of rows to RunVerbTable, where several rows may
 * name one object and differ by condition, with the unconditioned row for that object last and
 * kAnyOther closing each table. Examining is not only descriptive: the ashes, the songbook and the
 * shard cover change object locations or flags as they are looked at.
 */
#include "verbs/examine.h"

#include <string>

#include "console/letter_case.h"
#include "console/output.h"
#include "console/replies.h"
#include "data/passages.h"
#include "state/game_state.h"
#include "state/rule_numbers.h"
#include "verbs/verb_table.h"

namespace shardkeep {

namespace {

// The comparison is strict, so at exactly 21.0 hours the sundial still shows the hour; at 21.5 it
// is too dark.
bool TimeIsPastDusk() { return Compare(Game.Time.Widen(), ExtendedFromInteger(kDuskHour)) > 0; }

// Both ends are inclusive, so SoupLeftBetween(10, 13) holds for 10 and for 13.
bool SoupLeftBetween(int low, int high) { return Game.SoupLeft >= low && Game.SoupLeft <= high; }

void ShowHourLine() {
  // The hour is truncated, not rounded: a Time of 14.9 prints as "It's about 14 hours into the
  // day."
  const auto hours = TruncateToInteger(Game.Time.Widen());
  PrintLine("  It's about " + std::to_string(hours) + " hours into the day.");
}

void ShowMatchCount() {
  // Only a count of exactly one gets the singular wording; zero falls to the plural line and
  // prints "There are 0 matches left."
  if (Game.Matches == 1) {
    PrintIndented("There is 1 match left.");
  } else {
    PrintLine("  There are " + std::to_string(Game.Matches) + " matches left.");
  }
}

// The soup pot rows split SoupLeft into bands from the pot constants: 14 to 15 is full, 10 to 13
// nearly full, 5 to 9 some left, 1 to 4 almost gone, 0 empty; a value outside 0 to 15 meets only
// the last pot row, which prints nothing. The king's first row holds while the shackles still lie
// in the king's cell, and the scroll rows show their text only while the scroll is carried (the
// revival scroll also needs its burned flag).
constexpr VerbRow kExamineRows[] = {
    {.object = kKing, .condition = [] { return Game.Objects[kShackles].Location == kKingsCell; },
     .action = [] { PrintIndented("He doesn't look well at all."); }},
    {.object = kKing, .action = [] { PrintIndented("He looks happy to be alive."); }},
    {.object = kHotObject, .action = [] { PrintIndented("It looks hot, very hot."); }},
    {.object = kPlaque, .condition = [] { return Game.Flag(kPlaqueCleaned); },
     .action = [] { PrintIndentedLines(ReadPassage("PLAQUE")); }},
    {.object = kPlaque, .action = [] { PrintIndented("It's too dirty to read."); }},
    {.object = kMedusaDoor,
     .action = [] { PrintIndented("You see a " + LowerCase(Game.Objects[kMedusa].Name) + "."); }},
    {.object = kBeast,
     .action = [] { PrintIndented("He looks very angry, but he does have a red shard around his neck."); }},
    {.object = kLightScroll, .condition = [] { return Game.IsCarried(kLightScroll); },
     .action = [] { PrintIndented("To cast light, say \"lioht.\""); }},
    {.object = kLightScroll, .action = NothingSpecial},
    {.object = kSundial, .condition = TimeIsPastDusk,
     .action = [] { PrintIndented("It's too dark to cast a shadow."); }},
    {.object = kSundial, .action = ShowHourLine},
    {.object = kRope, .action = [] { PrintIndented("The rope is about 15 feet long and looks very strong."); }},
    {.object = kMural, .action = [] { PrintIndentedLines(ReadPassage("MURAL")); }},
    {.object = kLastingFood, .action = [] { PrintIndentedLines(ReadPassage("READPILL")); }},
    {.object = kCandle, .condition = [] { return Game.CandleLife > 0; },
     .action = [] { PrintIndented("It's lit, for now at least."); }},
    {.object = kCandle, .action = [] { PrintIndented("The candle is not lit."); }},
    // The reveal leaves a carried object 37 in the player's hands, so that
    // Load keeps matching what is carried.
    {.object = kAshes,
     .action =
         [] {
           // The ashes line always prints, whether or not the hidden object is revealed.
           PrintIndented("All you see are ashes.");
           // Whenever the object is not carried, it is moved into the ashes room, so one dropped
           // in another room is pulled back here by the next examine of the ashes.
           if (!Game.IsCarried(kInTheAshes)) Game.Objects[kInTheAshes].Location = kAshesRoom;
         }},
    {.object = kMatchbook,
     .action =
         [] {
           // The matchbook passage is followed by the live match count.
           PrintIndentedLines(ReadPassage("MATCHBOOK"));
           ShowMatchCount();
         }},
    {.object = kSlab, .condition = [] { return Game.Rooms[kSlabRoom].Exits[kDown] > 0; },
     .action =
         [] {
           // This row is chosen once the slab room already has an exit downward, so the line about
           // the half-covered passage replaces the hint.
           PrintIndentedLines(ReadPassage("SLAB"));
           PrintIndented("The slab is half-covering a passage down into the earth.");
         }},
    {.object = kSlab,
     .action =
         [] {
           // With no down exit yet, the slab text is followed by the passage about moving the
           // slab.
           PrintIndentedLines(ReadPassage("SLAB"));
           PrintIndentedLines(ReadPassage("CANMOVESLAB"));
         }},
    {.object = kVampire, .action = [] { PrintIndented("He's you're basic, friendly, blood-sucking vampire."); }},
    {.object = kGate, .action = [] { PrintIndented("The gate could be opened by a key ...."); }},
    {.object = kMirror, .action = [] { PrintIndentedLines(ReadPassage("MIRROR")); }},
    {.object = kBoard, .action = [] { PrintIndented("It's long and very sturdy."); }},
    {.object = kBook, .action = [] { PrintIndentedLines(ReadPassage("BOOK")); }},
    {.object = kTowel, .action = [] { PrintIndented("Trust me, if you've seen one towel, you've seen them all."); }},
    {.object = kCord, .action = [] { PrintIndentedLines(ReadPassage("CORD")); }},
    // The seven shards, 71 to 77.
    {.object = kFirstShard, .action = [] { PrintIndented("It's beautiful."); }},
    {.object = kCoffinShard, .action = [] { PrintIndented("It's beautiful."); }},
    {.object = kRedShard, .action = [] { PrintIndented("It's beautiful."); }},
    {.object = kWaterShard, .action = [] { PrintIndented("It's beautiful."); }},
    {.object = kGreenShard, .action = [] { PrintIndented("It's beautiful."); }},
    {.object = kHotShard, .action = [] { PrintIndented("It's beautiful."); }},
    {.object = kMetalShard, .action = [] { PrintIndented("It's beautiful."); }},
    {.object = kStatue, .condition = [] { return Game.Objects[kStatue].Name == "STATUE"; },
     .action = [] { PrintIndentedLines(ReadPassage("STATUE")); }},
    {.object = kStatue, .action = NothingSpecial},  // the stand, or the rope from the ceiling
    {.object = kCeilingPull, .action = [] { PrintIndented("It's hanging from the ceiling."); }},
    {.object = kOrb, .action = [] { PrintIndented("It certainly looks mystical...."); }},
    {.object = kSongbook,
     .action =
         [] {
           // Reading the songbook is the only shown way here to set the song flag; examining it
           // again just sets the flag again.
           PrintIndented("Now you know an old song.");
           Game.SetFlag(kSongKnown);
         }},
    {.object = kHole, .action = [] { PrintIndented("It looks dark and dangerous down there."); }},
    {.object = kShardCover, .condition = [] { return !Game.Flag(kMetalShardReached); },
     .action =
         [] {
           // Until the metal shard has been reached, each examine of the cover repeats the find
           // and places the shard in the soft floor room again.
           PrintIndented("You see a metal shard!");
           // This places the shard; the reached flag that ends this row is not set here.
           Game.Objects[kMetalShard].Location = kSoftFloorRoom;
         }},
    {.object = kShardCover, .action = NothingSpecial},
    {.object = kSoupPot, .condition = [] { return SoupLeftBetween(kFullPotFrom, kFullPot); },
     .action = [] { PrintIndented("It's full of soup."); }},
    {.object = kSoupPot, .condition = [] { return SoupLeftBetween(kNearlyFullPotFrom, kFullPotFrom - 1); },
     .action = [] { PrintIndented("It's nearly full of soup."); }},
    {.object = kSoupPot, .condition = [] { return SoupLeftBetween(kSomeLeftFrom, kNearlyFullPotFrom - 1); },
     .action = [] { PrintIndented("There's still some left."); }},
    {.object = kSoupPot, .condition = [] { return SoupLeftBetween(1, kSomeLeftFrom - 1); },
     .action = [] { PrintIndented("It's almost gone."); }},
    {.object = kSoupPot, .condition = [] { return Game.SoupLeft == 0; },
     .action = [] { PrintIndented("It's empty.  You'd better finish soon!"); }},
    {.object = kSoupPot, .action = [] {}},  // any other amount: nothing is printed
    {.object = kBowl, .condition = [] { return Game.Flag(kBowlFull); },
     .action = [] { PrintIndented("It's full of soup."); }},
    {.object = kBowl, .action = [] { PrintIndented("It's empty."); }},
    {.object = kDampObject, .action = [] { PrintIndented("It's very damp, and it smells awful!"); }},
    {.object = kJoiningScroll, .condition = [] { return Game.IsCarried(kJoiningScroll); },
     .action = [] { PrintIndentedLines(ReadPassage("CUMBINI")); }},
    {.object = kJoiningScroll, .action = NothingSpecial},
    {.object = kRevivalScroll,
     .condition = [] { return Game.IsCarried(kRevivalScroll) && Game.Flag(kRevivalScrollBurned); },
     .action = [] { PrintIndentedLines(ReadPassage("REVIVO")); }},
    {.object = kRevivalScroll, .action = NothingSpecial},
    {.object = kAnyOther, .action = NothingSpecial},
};

// Only the three drinks have their own scent; every other object, drinks or not, gets the musty
// answer from the kAnyOther row.
constexpr VerbRow kSmellRows[] = {
    {.object = kPoison, .action = [] { PrintIndented("It smells bad, very bad."); }},
    {.object = kStrongDrink, .action = [] { PrintIndented("It has a nice scent."); }},
    {.object = kHiccupDrink, .action = [] { PrintIndented("Not bad..."); }},
    {.object = kAnyOther, .action = [] { PrintIndented("It smells musty, much like the rest of the castle."); }},
};

}  // namespace

// Examine can move objects and set flags through its rows, not just print.
void Examine() { RunVerbTable(kExamineRows); }

// None of the smell rows changes the game; each only prints.
void Smell() { RunVerbTable(kSmellRows); }

}  // namespace shardkeep
