#include "verbs/spells.h"

#include <string_view>

#include "console/letter_case.h"
#include "console/line_input.h"
#include "console/output.h"
#include "console/replies.h"
#include "data/passages.h"
#include "parser/command_line.h"
#include "parser/resolve.h"
#include "state/game_state.h"
#include "state/rule_numbers.h"
#include "verbs/tie_push.h"

namespace shardkeep {

namespace {

// The words said after the spell word, joined by single blanks.
Text SpellArgument() {
  Text argument;
  for (int k = 3; k <= kWordCount; ++k) argument += Game.Words[k] + " ";
  return TrimBlanks(argument);
}

void Echo(const Text& word, const Text& argument) { PrintIndented(word + " " + argument); }

// A scroll said or the offering given leaves the player's hands for good.
void UseUp(int object) {
  Game.Objects[object].Location = kNowhere;
  Game.Load -= Game.Objects[object].Weight;
}

// A spell said alone, from its scroll: the words are echoed, and the spell
// takes effect only when nothing follows the word and the scroll is held.
bool ScrollSpellTakes(const Text& word, const Text& argument, int scroll) {
  Echo(word, argument);
  if (!argument.empty()) return false;
  PrintBlankLine();
  if (!Game.IsCarried(scroll)) {
    ReplyMustHoldSpell();
    return false;
  }
  return true;
}

// LIOHT: light everywhere for the rest of the game.
void CastLight(const Text& word, const Text& argument) {
  if (!ScrollSpellTakes(word, argument, kLightScroll)) return;
  PrintIndented("You are surrounded by light!");
  PrintIndented("The spell disappears!");
  UseUp(kLightScroll);
  Game.SetFlag(kLightSpellCast);
}

bool AllShardsCarried() {
  for (int shard = kFirstShard; shard <= kMetalShard; ++shard) {
    if (!Game.IsCarried(shard)) return false;
  }
  return true;
}

// CUMBINI: the seven shards join into the golden septacrystal, which keeps
// the number of the first shard.
void CastJoining(const Text& word, const Text& argument) {
  if (!ScrollSpellTakes(word, argument, kJoiningScroll)) return;
  if (!AllShardsCarried()) {
    PrintIndented("You don't have all of the shards!");
    return;
  }
  PrintIndentedLines(ReadPassage("FORMKEY"));
  Game.Objects[kJoiningScroll].Location = kNowhere;
  for (int shard = kCoffinShard; shard <= kMetalShard; ++shard) Game.Objects[shard].Location = kNowhere;
  Game.Objects[kFirstShard].Name = "GOLDEN SEPTACRYSTAL";
  // Each of the six shards joining the first leaves the load at the weight
  // of the second.
  const int joined_shards = kMetalShard - kFirstShard;
  Game.Load = static_cast<std::int16_t>(Game.Load - joined_shards * Game.Objects[kCoffinShard].Weight -
                                        Game.Objects[kJoiningScroll].Weight);
  Game.Score += kShardsJoinedPoints;
}

// Where the mirror says an object is.
Text MirrorAnswer(const Text& argument) {
  const int object = FindObject(argument);
  if (object == 0) return "I can't seem to locate it!";
  const int location = Game.Objects[object].Location;
  if (location == kCarried) return "You must be blind!";
  if (location == Game.CurrentRoom) return "It's right in front of you!";
  if (location < 1 || location > kRoomCount) return "I can't seem to locate it!";
  return "It is in the " + LowerCase(Game.Rooms[location].Title) + ".";
}

// LOCATE: the mirror in hand answers as often as it is asked.
void CastLocate(const Text& word, const Text& argument) {
  Echo(word, argument);
  if (!Game.IsCarried(kMirror)) return;
  PrintIndentedText("The mirror says: ");
  PrintLine(MirrorAnswer(argument));
}

// The offering question; true when the answer names the offering.
bool OfferingAccepted() {
  PrintIndentedLines(ReadPassage("SEESRING"));
  PrintIndentedText("What will you offer him? ");
  const Text answer = UpperCase(TrimBlanks(ReadInputLine()));
  PrintBlankLine();
  if (FindObject(answer) == kOffering) return true;
  PrintIndented("That wasn't it.");
  PrintBlankLine();
  return false;
}

// The statue wakes and wants the offering; without it the player is crushed.
void ReviveStatue() {
  PrintIndented("The spell disappears...");
  UseUp(kRevivalScroll);
  PrintBlankLine();
  PrintIndentedLines(ReadPassage("STONEMELTS"));
  const bool saved = Game.IsCarried(kOffering) && OfferingAccepted();
  if (!saved) {
    PrintIndentedLines(ReadPassage("CRUSHED"));
    Game.PlayerDead = true;
    return;
  }
  PrintIndentedLines(ReadPassage("TAKESRING"));
  Game.Objects[kStatue].Name = "STAND";
  Game.Score += kStatueRevivedPoints;
  UseUp(kOffering);
  Game.Objects[kHole].Location = kJunction;
  if (Game.Flag(kRopeTied)) {
    // The rope tied to the statue drops through the hole it leaves; only
    // this way does it also lead back up from below.
    PrintBlankLine();
    RopeFallsThroughHole();
    Game.Score += kRopeFallsPoints;
    Game.Rooms[kRopeRoom].Exits[kUp] = kJunction;
  }
}

// REVIVO: only the burned scroll shows the spell, and only the statue is
// worth it. The echo comes only when the spell takes effect.
void CastRevival(const Text& word, const Text& argument) {
  if (!Game.Flag(kRevivalScrollBurned)) {
    PrintIndented("That's cheating.");
    return;
  }
  if (!Game.IsCarried(kRevivalScroll)) {
    ReplyMustHoldSpell();
    return;
  }
  const int target = FindObject(argument);
  if (target == 0) {
    PrintIndented("I don't recognize that object!");
    return;
  }
  if (target != kStatue) {
    PrintIndented("That would be wasting a good spell.");
    return;
  }
  Echo(word, argument);
  PrintBlankLine();
  ReviveStatue();
}

struct Spell {
  std::string_view word;
  void (*cast)(const Text& word, const Text& argument);
};

constexpr Spell kSpells[] = {
    {"LIOHT", CastLight},
    {"CUMBINI", CastJoining},
    {"LOCATE", CastLocate},
    {"REVIVO", CastRevival},
};

}  // namespace

void Say() {
  const Text& word = Game.Words[2];
  const Text argument = SpellArgument();
  for (const Spell& spell : kSpells) {
    if (word == spell.word) {
      spell.cast(word, argument);
      return;
    }
  }
  Echo(word, argument);
}

}  // namespace shardkeep
