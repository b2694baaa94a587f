/*
 * Tests the rest verbs (sleep, eat, fill and drink) on the rules fixture. Each table case calls
 * StartGame to reset the game, then places objects with Place and sets the game's fields. It calls
 * one verb and checks both the screen text and the state the verb changed. Names in angle brackets
 * are passages the verb shows.
 */
#include "verbs/eat_drink_sleep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/clock.h"
#include "rules/rules_fixture.h"
#include "rules/sleep.h"
#include "rules/turn_events.h"
#include "state/game_state.h"

namespace shardkeep::rules_test {
namespace {

class RestTest : public RulesTest {};

// Calls SleepInBed directly. Carried objects land in the current room and the load drops to 0.
// Strength goes from 130 to 100, the time from 23 to 7 and energy from 3 to Stored(1, 2), and the
// bowl is emptied. The candle in room 20 was never carried, so it stays where it is.
TEST_F(RestTest, SleepingPutsEverythingDownAndStartsANewDay) {
  Game.CurrentRoom = kLastBedRoom;
  Game.SetFlag(kBowlFull);
  Place(kBowl, "BOWL", kCarried, 3);
  Place(kKing, "KING", kCarried, 40);
  Place(kCandle, "CANDLE", 20);
  Game.Strength = Stored(130);
  Game.Time = Stored(23);
  Game.Energy = Stored(3);
  SleepInBed();
  EXPECT_EQ(Screen(), std::string(kSleepLines) + kWakeLine);
  EXPECT_FALSE(Game.Flag(kBowlFull));
  EXPECT_EQ(Game.Objects[kBowl].Location, kLastBedRoom);
  EXPECT_EQ(Game.Objects[kKing].Location, kLastBedRoom);
  EXPECT_EQ(Game.Objects[kCandle].Location, 20);
  EXPECT_EQ(Game.Load, 0);
  EXPECT_EQ(Game.Strength, Stored(100));
  EXPECT_EQ(Game.Time, Stored(7));
  EXPECT_EQ(Game.Energy, Stored(1, 2));
  EXPECT_FALSE(Game.PlayerDead);

  // Less than 0.5 stays as it is.
  Game.Energy = Stored(1, 5);
  SleepInBed();
  EXPECT_EQ(Game.Energy, Stored(1, 5));
}

TEST_F(RestTest, SleepNeedsABedAndTheHour) {
  struct Case {
    int room;
    Real6 time;
    bool crypt_open;
    std::string shown;
    bool dead;
  };
  // 22.2499 narrowed to Real6 sits just under the bedtime Stored(89, 4), which is 22.25. This
  // shows that sleep needs the clock at or past that value.
  const Real6 nearly_bedtime = Real6::Narrow(ExtendedNearest(222499, 10000));
  const Real6 bedtime = Stored(89, 4);
  // Room 20 has no bed, while the first and last bed rooms both let the player sleep. The king's
  // bed is fatal whether or not the crypt is open. The last bed room is fatal only when the crypt
  // is open.
  const std::vector<Case> cases = {
      {20, bedtime, false, "  You need a bed!\n", false},
      {kFirstBedRoom, nearly_bedtime, false, "  You try to sleep, but you're not tired yet.\n", false},
      {kFirstBedRoom, bedtime, false, std::string(kSleepLines) + kWakeLine, false},
      {kLastBedRoom, bedtime, false, std::string(kSleepLines) + kWakeLine, false},
      {kKingsBedRoom, bedtime, false, std::string(kSleepLines) + "  <KINGSBED>\n", true},
      {kKingsBedRoom, bedtime, true, std::string(kSleepLines) + "  <KINGSBED>\n", true},
      {kLastBedRoom, bedtime, true, std::string(kSleepLines) + "  <FORGOTVAMP>\n", true},
      // From 7.0 the stored clock is still below 22.25 after 915 steps.
      {kFirstBedRoom, TimeAfter(Stored(7), 915), false, "  You try to sleep, but you're not tired yet.\n", false},
      {kFirstBedRoom, TimeAfter(Stored(7), 916), false, std::string(kSleepLines) + kWakeLine, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    StartGame();
    Game.CurrentRoom = static_cast<std::int16_t>(c.room);
    Game.Time = c.time;
    // The crypt counts as open when the slab room's down exit leads to the crypt room.
    if (c.crypt_open) Game.Rooms[kSlabRoom].Exits[kDown] = kCryptRoom;
    Place(kBowl, "BOWL", kCarried, 3);
    Sleep();
    EXPECT_EQ(Screen(), c.shown);
    EXPECT_EQ(Game.PlayerDead, c.dead);
    // Whoever sleeps has put everything down first, also before a fatal night.
    const bool slept = c.shown.starts_with(kSleepLines);
    EXPECT_EQ(Game.Objects[kBowl].Location, slept ? c.room : kCarried);
    EXPECT_EQ(Game.Load, slept ? 0 : 3);
  }
}

// The order of refusals is: no full bowl carried gives "no soup"; energy above 3 gives "not
// hungry"; no spoon spills the soup. Otherwise energy goes from 3 to 10.
TEST_F(RestTest, SoupNeedsTheFullBowlHungerAndTheSpoon) {
  struct Case {
    bool bowl_full, bowl_carried, spoon_carried;
    Real6 energy;
    const char* shown;
    Real6 energy_after;
  };
  // 3.0001 narrowed to Real6 is just above 3, while an energy of exactly 3 still eats.
  const Real6 just_above_three = Real6::Narrow(ExtendedNearest(30001, 10000));
  const Case cases[] = {
      {false, true, true, Stored(1), "  You don't have any soup!\n", Stored(1)},
      {true, false, true, Stored(1), "  You don't have any soup!\n", Stored(1)},
      {true, true, true, just_above_three, "  You're not hungry right now!\n", just_above_three},
      {true, true, false, Stored(1), "  <SPILLSOUP>\n", Stored(1)},
      {true, true, true, Stored(3), "  Ahhh.....  That tasted good!  Not as good as mom's though.\n", Stored(10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    StartGame();
    // No object is named, so every case here takes the soup path.
    Game.ObjectNumber = 0;
    if (c.bowl_full) Game.SetFlag(kBowlFull);
    Place(kBowl, "BOWL", c.bowl_carried ? kCarried : 20);
    Place(kSoupSpoon, "SPOON", c.spoon_carried ? kCarried : 20);
    Game.Energy = c.energy;
    Eat();
    EXPECT_EQ(Screen(), c.shown);
    EXPECT_EQ(Game.Energy, c.energy_after);
    // Any try with the bowl in hand empties it.
    EXPECT_EQ(Game.Flag(kBowlFull), c.bowl_full && !c.bowl_carried);
  }
}

// The pill is removed and the load drops by 5 (20 to 15), even though its weight is 2; energy goes
// from 9 to 14. The towel is refused with a message and stays carried. The rope shows nothing and
// stays carried.
TEST_F(RestTest, EatingObjects) {
  Place(kLastingFood, "PILL", kCarried, 2);
  Game.Load = 20;
  Game.Energy = Stored(9);
  Game.ObjectNumber = kLastingFood;
  Eat();
  EXPECT_EQ(Screen(), "  You won't have to eat for a lot longer now.\n");
  EXPECT_EQ(Game.Objects[kLastingFood].Location, kNowhere);
  EXPECT_EQ(Game.Load, 15);  // a fixed 5, not the weight
  EXPECT_EQ(Game.Energy, Stored(14));

  ForgetScreen();
  Place(kDampObject, "TOWEL", kCarried);
  Game.ObjectNumber = kDampObject;
  Eat();
  EXPECT_EQ(Screen(), "  That would be a neat trick.\n");
  EXPECT_EQ(Game.Objects[kDampObject].Location, kCarried);

  ForgetScreen();
  Place(kRope, "ROPE", kCarried);
  Game.ObjectNumber = kRope;
  Eat();
  EXPECT_EQ(Screen(), "");
  EXPECT_EQ(Game.Objects[kRope].Location, kCarried);
}

// Only the bowl can be filled, and only in the kitchen with soup left above 0. Each fill takes one
// portion. A bowl that is already full shows the OVERFLOW passage and still fills, taking the last
// portion (1 to 0).
TEST_F(RestTest, FillingTheBowl) {
  struct Case {
    int object, room, soup_left;
    bool bowl_full;
    const char* shown;
    int soup_left_after;
  };
  const Case cases[] = {
      {kRope, kKitchen, 3, false, "  You can't fill that!\n", 3},
      {kBowl, 20, 3, false, "  There's nothing to fill it with!\n", 3},
      {kBowl, kKitchen, 0, false, "  There's nothing to fill it with!\n", 0},
      {kBowl, kKitchen, 3, false, "  The bowl is full of soup.\n", 2},
      {kBowl, kKitchen, 1, true, "  <OVERFLOW>\n  The bowl is full of soup.\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    StartGame();
    Game.CurrentRoom = static_cast<std::int16_t>(c.room);
    Game.SoupLeft = static_cast<std::int16_t>(c.soup_left);
    if (c.bowl_full) Game.SetFlag(kBowlFull);
    Place(c.object, "THING", kCarried);
    Game.ObjectNumber = static_cast<std::int16_t>(c.object);
    Fill();
    EXPECT_EQ(Screen(), c.shown);
    EXPECT_EQ(Game.SoupLeft, c.soup_left_after);
    // The flag is expected set when it was already set, or when a portion was taken.
    EXPECT_EQ(Game.Flag(kBowlFull), c.bowl_full || c.soup_left_after != c.soup_left);
  }
}

// Poison kills and stays carried, and the water jar shows its passage and stays. The strong drink
// raises strength from 100 to 140; the hiccup drink lowers it to 70. Both are removed and cut the
// load by 10 (50 to 40), not by the flask's weight of 3.
TEST_F(RestTest, DrinksTable) {
  struct Case {
    int object;
    const char* shown;
    bool dead, gone;
    int strength_after, load_after;
  };
  const Case cases[] = {
      {kPoison, "  Oops!  It's poison!\n", true, false, 100, 50},
      {kWaterJar, "  <DRINKWATER>\n", false, false, 100, 50},
      {kStrongDrink, "  You feel very energetic, bursting with energy!\n", false, true, 140, 40},
      {kHiccupDrink, "  Hiccup!\n", false, true, 70, 40},
      {kRope, "  You can't drink that!\n", false, false, 100, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    StartGame();
    Place(c.object, "FLASK", kCarried, 3);
    Game.Load = 50;
    Game.ObjectNumber = static_cast<std::int16_t>(c.object);
    Drink();
    EXPECT_EQ(Screen(), c.shown);
    EXPECT_EQ(Game.PlayerDead, c.dead);
    EXPECT_EQ(Game.Objects[c.object].Location, c.gone ? kNowhere : kCarried);
    EXPECT_EQ(Game.Strength, Stored(c.strength_after));
    EXPECT_EQ(Game.Load, c.load_after);
  }
}

// The hiccup drink weakens the player, and the same turn's overload rule
// makes objects fall.
TEST_F(RestTest, HiccupDrinkLeadsToOverloadThatTurn) {
  // Place adds each carried weight, giving a load of 30 + 20 + 45 = 95. The drink then cuts it by
  // a fixed 10 to 85. TurnEvents drops only the SACK (30), leaving 55.
  Place(3, "SACK", kCarried, 30);
  Place(7, "STONE", kCarried, 20);
  Place(kHiccupDrink, "BOTTLE", kCarried, 45);
  EXPECT_EQ(Game.Load, 95);
  Game.ObjectNumber = kHiccupDrink;
  Drink();
  EXPECT_EQ(Game.Strength, Stored(70));
  EXPECT_EQ(Game.Load, 85);
  ForgetScreen();
  TurnEvents();
  EXPECT_EQ(Screen(), "\n  You are getting weaker and are forced to drop: \n   SACK\n");
  EXPECT_EQ(Game.Load, 55);
}

}  // namespace
}  // namespace shardkeep::rules_test
