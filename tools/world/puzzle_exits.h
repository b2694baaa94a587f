// The exits that puzzles open: closed in the data files at the start and set
// by the rules during play, with what the player does to open each. The
// first eight are the changeable exits that a position carries; the rope
// room's way up is opened only with the rope and is not saved.
#pragma once

#include "state/game_state.h"
#include "state/rule_numbers.h"
#include "state/verbs.h"

namespace shardkeep {

// One command: a verb and an object and, for a verb that asks for a second
// object, that object (0 for none) joined by `joiner` ("with", "to"); given
// `times` times over.
struct PuzzleStep {
  int verb = 0;
  int object = 0;
  int second = 0;
  const char* joiner = "with";
  int times = 1;
};

struct PuzzleExit {
  int room, direction, destination;
  PuzzleStep first;
  PuzzleStep then{};     // a second command, when one is needed
  const char* note = "";  // a condition no command shows
};

inline constexpr PuzzleExit kPuzzleExits[] = {
    {kRopeRoom, kNorth, kMedusasRoom, {kOpenVerb, kMedusaDoor, kGrayKey}},
    {kNutDoorRoom, kWest, kBeyondNutDoor, {kOpenVerb, kNutDoor, kNutKey}},
    {kJunction, kUp, kSlumberHall, {kClimbVerb, kLadder}, {kPullVerb, kCeilingPull}},
    {kJunction, kDown, kRopeRoom, {kTieVerb, kRope, kStatue, "to"}, {}, "before waking him, or to STAND after"},
    {kMuralRoom, kEast, kBehindMural, {kPushVerb, kMural}},
    {kSlabRoom, kDown, kCryptRoom, {kMoveVerb, kSlab, kSlabLever}},
    {kGateRoom, kNorth, kBeyondGate, {kOpenVerb, kGate, kSilverKey, "holding"}},
    {kKingsBedRoom, kEast, kSecretRoom, {.verb = kPressVerb, .object = kStone, .times = kPressesToOpen}},
    {kRopeRoom, kUp, kJunction, {kTieVerb, kRope, kStatue, "to"}, {}, "before waking the statue"},
};

// The doors that, opened, carry the player off to another room.
struct CarryingDoor {
  int door, destination;
};

inline constexpr CarryingDoor kCarryingDoors[] = {
    {kTowerDoor, kTower}, {kJunctionDoor, kJunction}, {kSlumberDoor, kSlumberHall}};

}  // namespace shardkeep
