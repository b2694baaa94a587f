// Shared set-up of the object-verb tests: a passage folder (support/
// scratch_world.h) and a small world in room 20 where the numbered objects
// carry names that say their roles. Every object starts nowhere with weight
// 1; a test places what it needs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "state/game_state.h"
#include "state/verbs.h"
#include "support/in_process.h"
#include "support/scratch_world.h"

namespace shardkeep::verbs_test {

inline constexpr int kHall = 20;  // an ordinary lit room

using testing::Passage;
using testing::Place;

inline constexpr std::pair<int, const char*> kRoleNames[] = {
    {kKing, "KING"},           {kShackles, "SHACKLES"},      {kMedusa, "MEDUSA"},
    {kHotObject, "HOT BOX"},   {kPlaque, "PLAQUE"},          {kMedusaDoor, "IRON DOOR"},
    {kBeast, "BEAST"},         {kPoison, "POISON"},          {kLightScroll, "LIGHT SCROLL"},
    {kPitDoor, "RED DOOR"},    {kTowerDoor, "BLUE DOOR"},    {kJunctionDoor, "GREEN DOOR"},
    {kSlumberDoor, "WHITE DOOR"}, {kSafe, "SAFE"},           {kShield, "SHIELD"},
    {kCutter, "KNIFE"},        {kSundial, "SUNDIAL"},        {kFirstBreaker, "HAMMER"},
    {kSecondBreaker, "AXE"},   {kRope, "ROPE"},              {kSlabLever, "CROWBAR"},
    {kCleaner, "BRUSH"},       {kPiano, "PIANO"},            {kSongbookBox, "CHEST"},
    {kMural, "MURAL"},         {kCrucifix, "CRUCIFIX"},      {kLastingFood, "PILL"},
    {kCandle, "CANDLE"},       {kAshes, "ASHES"},            {kInTheAshes, "URN"},
    {kMatchbook, "MATCHBOOK"}, {kLadder, "LADDER"},          {kSlab, "SLAB"},
    {kCoffin, "COFFIN"},       {kVampire, "VAMPIRE"},        {kWaterJar, "JAR"},
    {kNut, "NUT"},             {kNutcrackerBox, "CUPBOARD"}, {kGate, "GATE"},
    {kSilverKeyHiding, "DRAWER"}, {kSilverKey, "SILVER KEY"}, {kMirror, "MIRROR"},
    {kStone, "STONE"},         {kArmor, "ARMOR"},            {kBeastWeapon, "SWORD"},
    {kStrongDrink, "WINE"},    {kBoard, "BOARD"},            {kBook, "BOOK"},
    {kTowel, "TOWEL"},         {kCord, "CORD"},              {kNutDoor, "OAK DOOR"},
    {kBlackKey, "BLACK KEY"},  {kNutKey, "BRASS KEY"},       {kGrayKey, "GRAY KEY"},
    {kFirstShard, "CLEAR SHARD"}, {kCoffinShard, "BONE SHARD"}, {kRedShard, "RED SHARD"},
    {kWaterShard, "BLUE SHARD"}, {kGreenShard, "GREEN SHARD"}, {kHotShard, "HOT SHARD"},
    {kMetalShard, "METAL SHARD"}, {kStatue, "STATUE"},        {kCeilingPull, "HANDLE"},
    {kMagnet, "MAGNET"},       {kString, "STRING"},          {kNutcracker, "NUTCRACKER"},
    {kOrb, "ORB"},             {kGloves, "GLOVES"},          {kShreddable, "CLOTH"},
    {kBookcase, "BOOKCASE"},   {kSongbook, "SONGBOOK"},      {kBehindMedusaDoor, "RUBBLE"},
    {kHiccupDrink, "ALE"},     {kHole, "HOLE"},              {kShardCover, "RUG"},
    {kSoupPot, "POT"},         {kBowl, "BOWL"},              {kSoupSpoon, "SPOON"},
    {kDampObject, "SOCK"},     {kStuckObject, "LOCKER"},     {kJoiningScroll, "JOIN SCROLL"},
    {kOffering, "RING"},       {kRevivalScroll, "REVIVAL SCROLL"}};

class VerbTest : public ::testing::Test {
 protected:
  VerbTest() {
    for (int n = 1; n <= kObjectCount; ++n) {
      Game.Objects[n] = Object{"THING " + std::to_string(n), 1, kNowhere};
    }
    for (const auto& [object, name] : kRoleNames) Game.Objects[object].Name = name;
    Game.CurrentRoom = kHall;
    Game.Strength = Real6::FromInteger(100);
    Game.Time = Real6::FromInteger(7);
  }

  static int LocationOf(int object) { return Game.Objects[object].Location; }

  // Sets up the command as the parser leaves it and runs the handler; returns
  // what it showed. Object 0 stands for the word "ALL". `answers` are the
  // lines typed at a "With what? " or "To what? " prompt.
  std::string Run(void (*handler)(), int verb, int object, const std::string& answers = "") {
    return RunWithWord(handler, verb, object, object == 0 ? Text("ALL") : FirstWord(Game.Objects[object].Name),
                       answers);
  }
  std::string RunWithWord(void (*handler)(), int verb, int object, const Text& word,
                          const std::string& answers = "") {
    game_.ForgetScreen();
    game_.Type(answers);
    Game.VerbNumber = static_cast<std::int16_t>(verb);
    Game.ObjectNumber = static_cast<std::int16_t>(object);
    Game.ObjectWord = word;
    handler();
    return game_.Screen();
  }

  // Leaves a queued command in the ring, to see which replies drop it.
  static void QueueCommand() { Game.History[2] = "NORTH"; }
  static bool CommandStillQueued() { return Game.History[2] == "NORTH"; }

 private:
  static Text FirstWord(const Text& name) { return Text(name.view().substr(0, name.view().find(' '))); }

  testing::PassageFolder folder_{"FELLTHRU",  "PLAQUE",     "MURAL",      "READPILL",      "MATCHBOOK", "SLAB",
                                 "CANMOVESLAB", "MIRROR",   "BOOK",       "CORD",          "STATUE",    "CUMBINI",
                                 "REVIVO",    "NOGLOVES",   "GLOVES",     "OPENCOFFIN",    "UKILLBEAST",
                                 "BEASTKILLSYOU", "KILLVAMP", "MOVESLAB", "COVERCRYPT"};  // made first
  testing::InProcessGame game_;
};

}  // namespace shardkeep::verbs_test
