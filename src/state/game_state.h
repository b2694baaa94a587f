// GameState: the one record that holds the whole game. The world tables are
// filled once from the initialisation file; the position is replaced at every
// game start and written by SAVE; the control and command fields steer the
// turn loop. Arrays are indexed from 1 as the game numbers things (slot 0 of
// a 1-based table is unused); EventFlags is numbered from 0.
#pragma once

#include <array>
#include <cstdint>

#include "reals/real6.h"
#include "state/text.h"

namespace shardkeep {

inline constexpr int kObjectCount = 100;
inline constexpr int kRoomCount = 51;
inline constexpr int kVerbCount = 39;
inline constexpr int kMazeRowCount = 10;
inline constexpr int kHistorySize = 20;
inline constexpr int kWordCount = 20;
inline constexpr int kEventFlagCount = 15;
inline constexpr int kDirectionCount = 6;

// Locations.
inline constexpr int kNowhere = 0;
inline constexpr int kCarried = 55;

// Directions, the order of the exits and of verbs 25 to 30.
inline constexpr int kNorth = 1;
inline constexpr int kSouth = 2;
inline constexpr int kWest = 3;
inline constexpr int kEast = 4;
inline constexpr int kUp = 5;
inline constexpr int kDown = 6;

// Rooms the rules give a role.
inline constexpr int kKingsCell = 1;
inline constexpr int kMedusasRoom = 2;
inline constexpr int kHotRoom = 4;
inline constexpr int kRopeRoom = 5;
inline constexpr int kBeastsRoom = 6;
inline constexpr int kBeyondTheBeast = 7;
inline constexpr int kMazeRoom = 8;
inline constexpr int kMazeExitRoom = 9;
inline constexpr int kFirstBedRoom = 10;
inline constexpr int kSoftFloorRoom = 13;
inline constexpr int kBeyondNutDoor = 14;
inline constexpr int kNutDoorRoom = 15;
inline constexpr int kCryptRoom = 19;
inline constexpr int kSongbookRoom = 23;
inline constexpr int kJunction = 24;
inline constexpr int kMuralRoom = 25;
inline constexpr int kBehindMural = 26;
inline constexpr int kAshesRoom = 31;
inline constexpr int kSlabRoom = 33;
inline constexpr int kKitchen = 34;
inline constexpr int kBeyondGate = 36;
inline constexpr int kGateRoom = 37;
inline constexpr int kKingsBedRoom = 39;
inline constexpr int kSecretRoom = 40;
inline constexpr int kSlumberHall = 42;
inline constexpr int kShieldRoom = 43;
inline constexpr int kLastBedRoom = 45;
inline constexpr int kTower = 51;

// The mirror maze: each cell is kMazeCellWidth characters of its row's
// text (north, south, west, east); the player enters at the first cell and
// leaves at the way-out cell, into kMazeExitRoom.
inline constexpr int kMazeCellWidth = 4;
inline constexpr int kMazeEntryRow = 1;
inline constexpr int kMazeEntryColumn = 1;
inline constexpr int kMazeExitRow = 10;
inline constexpr int kMazeExitColumn = 7;

// The first room that is always lit.
inline constexpr int kFirstCastleRoom = 9;

// Objects the rules give a role.
inline constexpr int kKing = 1;
inline constexpr int kShackles = 2;
inline constexpr int kMedusa = 3;
inline constexpr int kHotObject = 6;
inline constexpr int kPlaque = 7;
inline constexpr int kMedusaDoor = 8;
inline constexpr int kBeast = 9;
inline constexpr int kPoison = 10;
inline constexpr int kLightScroll = 11;
inline constexpr int kPitDoor = 12;
inline constexpr int kTowerDoor = 13;
inline constexpr int kJunctionDoor = 14;
inline constexpr int kSlumberDoor = 15;
inline constexpr int kSafe = 16;
inline constexpr int kShield = 17;
inline constexpr int kCutter = 19;
inline constexpr int kSundial = 20;
inline constexpr int kFirstBreaker = 21;
inline constexpr int kSecondBreaker = 22;
inline constexpr int kRope = 23;
inline constexpr int kSlabLever = 24;
inline constexpr int kCleaner = 27;
inline constexpr int kPiano = 30;
inline constexpr int kSongbookBox = 31;
inline constexpr int kMural = 32;
inline constexpr int kCrucifix = 33;
inline constexpr int kLastingFood = 34;
inline constexpr int kCandle = 35;
inline constexpr int kAshes = 36;
inline constexpr int kInTheAshes = 37;
inline constexpr int kMatchbook = 38;
inline constexpr int kLadder = 39;
inline constexpr int kSlab = 40;
inline constexpr int kCoffin = 41;
inline constexpr int kVampire = 42;
inline constexpr int kWaterJar = 43;
inline constexpr int kNut = 44;
inline constexpr int kNutcrackerBox = 45;
inline constexpr int kGate = 46;
inline constexpr int kSilverKeyHiding = 47;
inline constexpr int kSilverKey = 48;
inline constexpr int kMirror = 49;
inline constexpr int kStone = 51;
inline constexpr int kArmor = 52;
inline constexpr int kBeastWeapon = 53;
inline constexpr int kStrongDrink = 54;
inline constexpr int kBoard = 55;
inline constexpr int kBook = 56;
inline constexpr int kTowel = 57;
inline constexpr int kCord = 66;
inline constexpr int kNutDoor = 67;
inline constexpr int kBlackKey = 68;
inline constexpr int kNutKey = 69;
inline constexpr int kGrayKey = 70;
inline constexpr int kFirstShard = 71;   // becomes the golden septacrystal
inline constexpr int kCoffinShard = 72;
inline constexpr int kRedShard = 73;
inline constexpr int kWaterShard = 74;
inline constexpr int kGreenShard = 75;
inline constexpr int kHotShard = 76;
inline constexpr int kMetalShard = 77;
inline constexpr int kStatue = 78;
inline constexpr int kCeilingPull = 79;
inline constexpr int kMagnet = 80;
inline constexpr int kString = 81;
inline constexpr int kNutcracker = 82;
inline constexpr int kOrb = 83;
inline constexpr int kGloves = 84;
inline constexpr int kShreddable = 85;
inline constexpr int kBookcase = 86;
inline constexpr int kSongbook = 87;
inline constexpr int kBehindMedusaDoor = 88;
inline constexpr int kHiccupDrink = 89;
inline constexpr int kHole = 90;
inline constexpr int kShardCover = 91;
inline constexpr int kSoupPot = 92;
inline constexpr int kBowl = 93;
inline constexpr int kSoupSpoon = 94;
inline constexpr int kDampObject = 95;
inline constexpr int kStuckObject = 97;
inline constexpr int kJoiningScroll = 98;
inline constexpr int kOffering = 99;
inline constexpr int kRevivalScroll = 100;

// Event flags.
inline constexpr int kLightSpellCast = 0;
inline constexpr int kHotObjectOpened = 1;
inline constexpr int kGreenShardFallen = 2;
inline constexpr int kMetalShardReached = 3;
inline constexpr int kVampireHeldOff = 4;
inline constexpr int kBeastGreeted = 5;
inline constexpr int kMedusaDead = 6;
inline constexpr int kMazeSolved = 7;
inline constexpr int kBowlFull = 8;
inline constexpr int kStringTied = 9;
inline constexpr int kRopeTied = 10;
inline constexpr int kOnLadder = 11;
inline constexpr int kRevivalScrollBurned = 12;
inline constexpr int kSongKnown = 13;
inline constexpr int kPlaqueCleaned = 14;

struct Room {
  Text Title;
  std::array<std::int16_t, kDirectionCount + 1> Exits{};  // [1..6]
};

struct Object {
  Text Name;
  std::int16_t Weight = 0;
  std::int16_t Location = 0;
};

struct GameState {
  // World tables.
  std::array<Text, kMazeRowCount + 1> MazeRows;  // [1..10]
  std::array<Text, kVerbCount + 1> Verbs;        // [1..39]
  std::array<Room, kRoomCount + 1> Rooms;        // [1..51]

  // The position.
  std::array<Object, kObjectCount + 1> Objects;  // [1..100]
  std::array<std::uint8_t, kEventFlagCount> EventFlags{};
  std::int16_t CurrentRoom = 0;
  std::int16_t Score = 0;
  std::int16_t Load = 0;
  std::int16_t MatchesHeld = 0;
  std::int16_t Matches = 0;
  std::int16_t CandleLife = 0;
  std::int16_t DarkTurns = 0;
  std::int16_t MazeRow = 0;
  std::int16_t MazeColumn = 0;
  std::int16_t SoupLeft = 0;
  std::int16_t PressCount = 0;
  Real6 Time;
  Real6 Strength;
  Real6 Energy;

  // Control flags.
  bool GameWon = false;
  bool PlayerDead = false;
  bool RestartRequested = false;
  bool QuitRequested = false;
  bool PrinterOn = false;
  bool TurnPassed = false;
  bool ShowRoom = false;
  bool RestoreRequested = false;
  char SaveSlot = '1';

  // Command state.
  Text InputLine;
  std::array<Text, kHistorySize + 1> History;  // [1..20]
  std::int16_t HistorySlot = 1;
  std::int16_t ChainSlot = 1;
  std::array<Text, kWordCount + 1> Words;  // [1..20]
  Text ObjectWord;
  std::int16_t VerbNumber = 0;
  std::int16_t ObjectNumber = 0;
  Text PositionComment;

  // Empties all 20 entries of the command ring.
  void ClearHistory();

  // Small readers used throughout the rules.
  bool IsCarried(int object) const { return Objects[object].Location == kCarried; }
  bool IsHere(int object) const { return Objects[object].Location == CurrentRoom; }
  bool IsAtHand(int object) const { return IsCarried(object) || IsHere(object); }
  // A location of 0 or less is nowhere: not yet revealed, used up or gone.
  bool IsNowhere(int object) const { return Objects[object].Location <= kNowhere; }
  // Where an object put down here lands: anything put down in the mirror
  // maze lands at its way out.
  std::int16_t PutDownRoom() const {
    return CurrentRoom == kMazeRoom ? static_cast<std::int16_t>(kMazeExitRoom) : CurrentRoom;
  }
  bool Flag(int flag) const { return EventFlags[flag] != 0; }
  void SetFlag(int flag) { EventFlags[flag] = 1; }
  void ClearFlag(int flag) { EventFlags[flag] = 0; }
};

// The one game state of the program, alive from start to end.
extern GameState Game;

}  // namespace shardkeep
