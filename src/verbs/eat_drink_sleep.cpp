#include "verbs/eat_drink_sleep.h"

#include <span>

#include "console/output.h"
#include "data/passages.h"
#include "rules/beds.h"
#include "rules/clock.h"
#include "rules/sleep.h"
#include "state/game_state.h"
#include "state/rule_numbers.h"

namespace shardkeep {

namespace {

// What one object does when eaten or drunk: an indented line or a passage,
// then the change to the game.
struct Consumable {
  int object;
  const char* line;     // shown with PrintIndented, or
  const char* passage;  // shown from the passage file
  void (*change)();
};

// A consumed object leaves the world; the load drops by a fixed amount, not
// by the object's weight.
void UseUp(int object, std::int16_t load) {
  Game.Objects[object].Location = kNowhere;
  Game.Load -= load;
}

void Answer(const Consumable& row) {
  if (row.line != nullptr) PrintIndented(row.line);
  if (row.passage != nullptr) PrintIndentedLines(ReadPassage(row.passage));
  row.change();
}

const Consumable* FindRow(std::span<const Consumable> table, int object) {
  for (const Consumable& row : table) {
    if (row.object == object) return &row;
  }
  return nullptr;
}

constexpr Consumable kFoods[] = {
    {kLastingFood, "You won't have to eat for a lot longer now.", nullptr,
     [] {
       UseUp(kLastingFood, kLastingFoodLoad);
       Game.Energy = Increased(Game.Energy, ExtendedFromInteger(kLastingFoodEnergy));
     }},
    {kDampObject, "That would be a neat trick.", nullptr, [] {}},
};

constexpr Consumable kDrinks[] = {
    {kPoison, "Oops!  It's poison!", nullptr, [] { Game.PlayerDead = true; }},
    {kWaterJar, nullptr, "DRINKWATER", [] {}},
    {kStrongDrink, "You feel very energetic, bursting with energy!", nullptr,
     [] {
       Game.Strength = Increased(Game.Strength, ExtendedFromInteger(kStrongDrinkStrength));
       UseUp(kStrongDrink, kDrinkLoad);
     }},
    {kHiccupDrink, "Hiccup!", nullptr,
     [] {
       Game.Strength = Decreased(Game.Strength, ExtendedFromInteger(kHiccupDrinkWeakness));
       UseUp(kHiccupDrink, kDrinkLoad);
     }},
};

// The soup, typed as the word "SOUP": it needs the full bowl in hand, and
// the bowl is empty after any try.
void EatSoup() {
  if (!Game.Flag(kBowlFull) || !Game.IsCarried(kBowl)) {
    PrintIndented("You don't have any soup!");
    return;
  }
  Game.ClearFlag(kBowlFull);
  if (CompareReal(Game.Energy, ExtendedFromInteger(kNotHungryAbove)) > 0) {
    PrintIndented("You're not hungry right now!");
  } else if (!Game.IsCarried(kSoupSpoon)) {
    PrintIndentedLines(ReadPassage("SPILLSOUP"));
  } else {
    PrintIndented("Ahhh.....  That tasted good!  Not as good as mom's though.");
    Game.Energy = Real6::FromInteger(kSoupEnergy);
  }
}

}  // namespace

void Sleep() {
  if (!HasBed(Game.CurrentRoom)) {
    PrintIndented("You need a bed!");
  } else if (CompareReal(Game.Time, ExtendedOf(kBedtime)) >= 0) {
    SleepInBed();
  } else {
    PrintIndented("You try to sleep, but you're not tired yet.");
  }
}

void Eat() {
  if (Game.ObjectNumber == 0) {
    EatSoup();
  } else if (const Consumable* row = FindRow(kFoods, Game.ObjectNumber)) {
    Answer(*row);
  }
}

// Filling a full bowl spills the first portion but still uses up one.
void Fill() {
  if (Game.ObjectNumber != kBowl) {
    PrintIndented("You can't fill that!");
  } else if (Game.CurrentRoom == kKitchen && Game.SoupLeft > 0) {
    if (Game.Flag(kBowlFull)) PrintIndentedLines(ReadPassage("OVERFLOW"));
    Game.SetFlag(kBowlFull);
    Game.SoupLeft -= 1;
    PrintIndented("The bowl is full of soup.");
  } else {
    PrintIndented("There's nothing to fill it with!");
  }
}

void Drink() {
  if (const Consumable* row = FindRow(kDrinks, Game.ObjectNumber)) {
    Answer(*row);
  } else {
    PrintIndented("You can't drink that!");
  }
}

}  // namespace shardkeep
