#include "verbs/take_drop.h"

#include <cstdint>

#include "console/output.h"
#include "console/replies.h"
#include "data/passages.h"
#include "state/game_state.h"
#include "state/rule_numbers.h"

namespace shardkeep {

namespace {

// How the verdicts of one take are printed: the single form uses indented
// lines and the standard reply for the shard; the ALL form completes the
// line that holds the object's name, with plain lines only.
struct VerdictVoice {
  void (*say)(const Text&);
  void (*cannot_reach)();
};

constexpr VerdictVoice kSingleVoice{PrintIndented, ReplyCannotReach};
constexpr VerdictVoice kListVoice{PrintLine, [] { PrintLine("You can't reach it!"); }};

void Adjust(std::int16_t& field, int by) { field = static_cast<std::int16_t>(field + by); }

// The floor of room 13 gives way unless the board lies across it. False when
// the player has fallen through: nothing more happens.
bool FloorHolds() {
  if (Game.CurrentRoom != kSoftFloorRoom) return true;
  if (Game.Objects[kBoard].Location == kSoftFloorRoom) {
    PrintIndented("You use the board to avoid falling through.");
    PrintBlankLine();
    return true;
  }
  PrintIndentedLines(ReadPassage("FELLTHRU"));
  Game.PlayerDead = true;
  return false;
}

// Every rule is evaluated, so one object can collect several refusals; it is
// taken only when none refused.
void TakeIfAllowed(int n, const VerdictVoice& voice) {
  Object& object = Game.Objects[n];
  bool refused = false;

  if (object.Weight == 0) {
    voice.say("You can't take that!");
    refused = true;
  }

  const auto load_after = static_cast<std::int16_t>(Game.Load + object.Weight);
  if (Compare(Game.Strength.Widen(), ExtendedFromInteger(load_after)) < 0) {
    voice.say("You're carrying too much!");
    refused = true;
  }

  // The metal shard is out of reach the first time unless the magnet hangs
  // from its string; reaching it scores even when a rule above refused.
  if (n == kMetalShard && !Game.Flag(kMetalShardReached)) {
    if (Game.Flag(kStringTied) && Game.IsCarried(kMagnet)) {
      Adjust(Game.Score, kMetalShardPoints);
      Game.SetFlag(kMetalShardReached);
    } else {
      voice.cannot_reach();
      refused = true;
    }
  }

  if (refused) return;
  voice.say("Taken");
  Adjust(Game.Load, object.Weight);
  object.Location = kCarried;
  if (n == kMatchbook) Game.MatchesHeld = Game.Matches;
}

void TakeOne() {
  // Printed directly, not as the standard reply: waiting commands stay.
  if (!Game.IsHere(Game.ObjectNumber)) {
    PrintIndented("That's not here!");
    return;
  }
  if (!FloorHolds()) return;
  TakeIfAllowed(Game.ObjectNumber, kSingleVoice);
}

void TakeAll() {
  if (!FloorHolds()) return;
  bool any_here = false;
  for (int n = 1; n <= kObjectCount; ++n) {
    if (!Game.IsHere(n)) continue;
    any_here = true;
    PrintIndentedText(Game.Objects[n].Name + ": ");
    TakeIfAllowed(n, kListVoice);
  }
  if (!any_here) PrintIndented("There's nothing to take!");
}

void DropOne() {
  Object& object = Game.Objects[Game.ObjectNumber];
  PrintIndented("Dropped");
  Adjust(Game.Load, -object.Weight);
  object.Location = Game.PutDownRoom();
}

void DropAll() {
  bool any_carried = false;
  for (int n = 1; n <= kObjectCount; ++n) {
    if (!Game.IsCarried(n)) continue;
    any_carried = true;
    PrintIndented(Game.Objects[n].Name + ": dropped");
    Game.Objects[n].Location = Game.PutDownRoom();
  }
  if (!any_carried) PrintIndented("You don't have anything!");
  Game.Load = 0;
}

}  // namespace

void Take() {
  if (Game.ObjectWord == "ALL") {
    TakeAll();
  } else {
    TakeOne();
  }
}

void Drop() {
  if (Game.ObjectWord == "ALL") {
    DropAll();
  } else {
    DropOne();
  }
}

void Inventory() {
  PrintLine("You have:");
  PrintBlankLine();
  bool any_carried = false;
  for (int n = 1; n <= kObjectCount; ++n) {
    if (!Game.IsCarried(n)) continue;
    any_carried = true;
    PrintIndented(Game.Objects[n].Name);
  }
  if (!any_carried) PrintIndented("NOTHING");
}

}  // namespace shardkeep
