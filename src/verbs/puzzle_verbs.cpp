/*
 * Seven object verbs (search, press, attack, light, play, move and clean) each pass a row table to
 * RunVerbTable, which runs and scores the first row whose object, second-object answer and
 * condition match. The actions change shared Game state: object locations, room exits, flags, the
 * match count, candle life and the press counter. Rows for one object run from the most specific
 * condition down to a fallback, so a one-time reward row stops matching once its state has
 * changed. Light alone does work outside its table: it refuses without the matchbook and
 * afterwards syncs MatchesHeld and discards an empty matchbook.
 */
#include "verbs/puzzle_verbs.h"

#include <cstdint>

#include "console/letter_case.h"
#include "console/output.h"
#include "console/replies.h"
#include "data/passages.h"
#include "state/game_state.h"
#include "state/rule_numbers.h"
#include "verbs/bookcase.h"
#include "verbs/verb_table.h"

namespace shardkeep {

namespace {

// Only the candle and revival-scroll rows spend a match. Light checks for zero afterwards, so this
// never clamps.
void UseMatch() { Game.Matches = static_cast<std::int16_t>(Game.Matches - 1); }

void PressStone() {
  PrintIndented("Click.");
  Game.PressCount = static_cast<std::int16_t>(Game.PressCount + 1);
}

// Each key appears only while it is nowhere, so a second search of its hiding place falls through
// to the default reply. The key is put in the current room, not carried.
constexpr VerbRow kSearchRows[] = {
    {.object = kInTheAshes, .condition = [] { return Game.IsNowhere(kGrayKey); },
     .action =
         [] {
           PrintIndented("A gray key!");
           Game.Objects[kGrayKey].Location = Game.CurrentRoom;
         },
     .points = kGrayKeyPoints},
    {.object = kSilverKeyHiding, .condition = [] { return Game.IsNowhere(kSilverKey); },
     .action =
         [] {
           PrintIndented("A silver key!");
           Game.Objects[kSilverKey].Location = Game.CurrentRoom;
         },
     .points = kSilverKeyPoints},
    {.object = kAnyOther, .action = [] { PrintIndented("You find nothing special."); }},
};

// The first row fires only on the press that brings the count to kPressesToOpen. With it at 3,
// say, presses one and two only click, press three also opens the east exit and scores, and press
// four makes PressCount + 1 equal 4, so it falls to the plain click row.
constexpr VerbRow kPressRows[] = {
    {.object = kStone, .condition = [] { return Game.PressCount + 1 == kPressesToOpen; },
     .action =
         [] {
           PressStone();
           PrintBlankLine();
           PrintIndented("A secret passageway is revelaed to the east!");
           Game.Rooms[kKingsBedRoom].Exits[kEast] = kSecretRoom;
         },
     .points = kSecretPassagePoints},
    {.object = kStone, .action = PressStone},
    {.object = kAnyOther, .action = ReplyNothingHappened},
};

// Both beast rows prompt "With what? " and share the one answer: the weapon kills the beast and
// drops the red shard, and any other object kills the player. The vampire and all other objects
// never prompt.
constexpr VerbRow kAttackRows[] = {
    {.object = kBeast, .prompt = kWithWhat, .with = kBeastWeapon,
     .action =
         [] {
           PrintIndentedLines(ReadPassage("UKILLBEAST"));
           Game.Objects[kRedShard].Location = Game.CurrentRoom;  // it drops where the player stands
           Game.Objects[kBeast].Location = kNowhere;
         },
     .points = kBeastKilledPoints},
    {.object = kBeast, .prompt = kWithWhat, .with = kAnother,
     .action =
         [] {
           PrintIndentedLines(ReadPassage("BEASTKILLSYOU"));
           Game.PlayerDead = true;
         }},
    {.object = kVampire, .action = [] { PrintIndentedLines(ReadPassage("KILLVAMP")); }},
    {.object = kAnyOther,
     .action =
         [] {
           PrintIndented("Shame on you!  Attacking the defenseless " +
                         LowerCase(Game.Objects[Game.ObjectNumber].Name) + "!");
         }},
};

// The candle row has no condition, so relighting resets CandleLife to kCandleTurns and costs
// another match. The scroll rows split on kRevivalScrollBurned, so points come only from the first
// burning, yet both spend a match.
constexpr VerbRow kLightRows[] = {
    {.object = kCandle,
     .action =
         [] {
           PrintIndented("The candle is lit.");
           Game.CandleLife = kCandleTurns;
           UseMatch();
         }},
    {.object = kMatchbook, .action = [] { PrintIndented("Just LIGHT what you would use the match on."); }},
    {.object = kRevivalScroll, .condition = [] { return Game.Flag(kRevivalScrollBurned); },
     .action =
         [] {
           UseMatch();
           PrintIndented("It won't burn!");
         }},
    {.object = kRevivalScroll, .condition = [] { return !Game.Flag(kRevivalScrollBurned); },
     .action =
         [] {
           UseMatch();
           PrintIndented("It burns brightly for a moment, but it remains intact!");
           // CastRevival refuses the spell until this flag is set.
           Game.SetFlag(kRevivalScrollBurned);
         },
     .points = kScrollBurnedPoints},
    {.object = kAnyOther, .action = [] { PrintIndented("That won't burn!"); }},
};

void PlayTune() { PrintIndented("You play a short, but lively tune."); }

// The shard and its points need the song and an unfallen shard, so they come once. Afterwards the
// second row only plays the tune, and without the song the third row refuses.
constexpr VerbRow kPlayRows[] = {
    {.object = kPiano, .condition = [] { return Game.Flag(kSongKnown) && !Game.Flag(kGreenShardFallen); },
     .action =
         [] {
           PlayTune();
           PrintIndented("A green shard falls from behind the piano!");
           Game.SetFlag(kGreenShardFallen);
           Game.Objects[kGreenShard].Location = Game.CurrentRoom;
         },
     .points = kGreenShardPoints},
    {.object = kPiano, .condition = [] { return Game.Flag(kSongKnown); }, .action = PlayTune},
    {.object = kPiano, .action = [] { PrintIndented("You don't know any songs!"); }},
    {.object = kAnyOther, .action = [] { PrintIndented("You can't play that!"); }},
};

// Returns a reference so the move rows can both test and rewrite the slab room's down exit; 0
// there is the covered state.
std::int16_t& WayDownFromSlabRoom() { return Game.Rooms[kSlabRoom].Exits[kDown]; }

// With the lever, the slab toggles the down exit between 0 and kCryptRoom, and the third row
// swallows any other value silently. The prompt is asked once at the first slab row, and its
// answer serves all four.
constexpr VerbRow kMoveRows[] = {
    {.object = kSlab, .prompt = kWithWhat, .with = kSlabLever,
     .condition = [] { return WayDownFromSlabRoom() == 0; },
     .action =
         [] {
           PrintIndentedLines(ReadPassage("MOVESLAB"));
           WayDownFromSlabRoom() = kCryptRoom;
         }},
    {.object = kSlab, .prompt = kWithWhat, .with = kSlabLever,
     .condition = [] { return WayDownFromSlabRoom() == kCryptRoom; },
     .action =
         [] {
           PrintIndentedLines(ReadPassage("COVERCRYPT"));
           WayDownFromSlabRoom() = 0;
         }},
    {.object = kSlab, .prompt = kWithWhat, .with = kSlabLever, .action = [] {}},  // any other exit: nothing
    {.object = kSlab, .prompt = kWithWhat, .with = kAnother, .action = ReplyDoesNotWork},
    // Moved, the bookcase leaves the shield in its own room, wherever the
    // player stands.
    {.object = kBookcase, .condition = ShieldStillHidden,
     .action = [] { FindShield(kShieldRoom); }, .points = kShieldPoints},
    {.object = kBookcase, .action = NothingMoreBehindBookcase},
    {.object = kAnyOther, .action = ReplyNothingHappened},
};

// Any object can be cleaned; only the plaque remembers it.
constexpr VerbRow kCleanRows[] = {
    {.object = kAnyOther, .condition = [] { return !Game.IsCarried(kCleaner); },
     .action = [] { PrintIndented("Scrubbing with your bare hands isn't very effective."); }},
    {.object = kAnyOther, .condition = [] { return Game.IsCarried(kCleaner); },
     .action =
         [] {
           PrintIndented("The " + LowerCase(Game.Objects[Game.ObjectNumber].Name) + " is a bit cleaner now.");
           // Only the plaque records its cleaning; later cleanings set the flag again.
           if (Game.ObjectNumber == kPlaque) Game.SetFlag(kPlaqueCleaned);
         }},
};

}  // namespace

void Search() { RunVerbTable(kSearchRows); }

void Press() { RunVerbTable(kPressRows); }

void Attack() { RunVerbTable(kAttackRows); }

// Without the matchbook not even the table's default reply is given.
void Light() {
  if (!Game.IsCarried(kMatchbook)) {
    PrintIndented("You don't have any matches!");
    return;
  }
  RunVerbTable(kLightRows);
  // Kept equal to Matches, as taking the matchbook also does.
  Game.MatchesHeld = Game.Matches;
  // The empty matchbook is thrown away.
  if (Game.Matches == 0) {
    PrintBlankLine();
    PrintIndented("You are out of matches!");
    // The check above guarantees the matchbook is carried, so its weight is taken off the load
    // before it leaves.
    Game.Load = static_cast<std::int16_t>(Game.Load - kMatchbookLoad);
    Game.Objects[kMatchbook].Location = kNowhere;
  }
}

void Play() { RunVerbTable(kPlayRows); }

void Move() { RunVerbTable(kMoveRows); }

void Clean() { RunVerbTable(kCleanRows); }

}  // namespace shardkeep
