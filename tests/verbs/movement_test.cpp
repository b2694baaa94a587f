/*
 * Checks the light, room description, ladder and maze-cell rules by calling them directly inside
 * an InProcessGame, whose Screen() returns the text written. Each table row builds a new
 * InProcessGame and writes only the Game fields the row names. It then calls the rule and compares
 * the result, so each expected value follows from those fields.
 */
#include "verbs/movement.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/light.h"
#include "rules/maze.h"
#include "state/verbs.h"
#include "support/in_process.h"

namespace shardkeep {
namespace {

using testing::InProcessGame;

// Ordinary room numbers that the rows rely on being unlit without the spell or a candle. One holds
// the player and the other holds a candle that must not count.
constexpr int kDarkRoom = 3;
constexpr int kOtherDarkRoom = 4;

TEST(Light, FirstRuleThatHoldsDecides) {
  struct {
    const char* name;
    bool spell;
    int candle_life;
    int candle_at;  // the candle's location; the player stands in `room`
    int room;
    bool lit;
  } cases[] = {
      {"spell in a dark room", true, 0, kNowhere, kDarkRoom, true},
      {"burning candle carried", false, 5, kCarried, kDarkRoom, true},
      {"burning candle lying here", false, 5, kDarkRoom, kDarkRoom, true},
      {"burnt-out candle carried", false, 0, kCarried, kDarkRoom, false},
      {"burning candle in another room", false, 5, kOtherDarkRoom, kDarkRoom, false},
      {"the maze without light", false, 0, kNowhere, kMazeRoom, false},
      {"a castle room without light", false, 0, kNowhere, kMazeExitRoom, true},
  };
  // The rows read as an ordered rule list. The spell lights any room. A burning candle counts only
  // when carried or lying in the player's room. The maze is dark without either, and kMazeExitRoom
  // is lit even with neither.
  for (const auto& c : cases) {
    InProcessGame game;
    if (c.spell) Game.SetFlag(kLightSpellCast);
    Game.CandleLife = static_cast<std::int16_t>(c.candle_life);
    Game.Objects[kCandle].Location = static_cast<std::int16_t>(c.candle_at);
    Game.CurrentRoom = static_cast<std::int16_t>(c.room);
    EXPECT_EQ(IsLit(), c.lit) << c.name;
  }
}

TEST(Look, DescribesTheRoomWithinSeventyColumns) {
  struct {
    const char* name;
    int room;
    int exit_direction;   // 0: no exit at all
    int first_name_size;  // 0: nothing lies here
    std::string screen;
  } cases[] = {
      {"no exits, nothing here", 20, 0, 0, "HALL -- EXITS: NONE\nYou see:  NOTHING\n"},
      {"a name that just fills 70 columns", 20, kUp, 60,
       "HALL -- EXITS: U\nYou see:  " + std::string(60, 'X') + "\n  BOX\n"},
      {"a name too long for the first line", 20, kDown, 61,
       "HALL -- EXITS: D\nYou see:\n  " + std::string(61, 'X') + "  BOX\n"},
      {"the maze in the dark", kMazeRoom, 0, 0, "  You can't see!\n"},
  };
  // Worked width check: "You see:  " takes 10 columns, so a 60-character name ends at column 70
  // and stays on that line. A 61-character name would reach column 71, so it moves below the
  // header. In that case "  BOX" still fits after it on the same line (2 + 61 + 2 + 3 = 68).
  for (const auto& c : cases) {
    InProcessGame game;
    const char* directions[] = {"N", "S", "W", "E", "U", "D"};
    // Gives the six direction verbs one-letter names, mapping direction d to verb slot kNorthVerb
    // - 1 + d, so the exits list prints U or D.
    for (int d = kNorth; d <= kDown; ++d) Game.Verbs[kNorthVerb - 1 + d] = directions[d - 1];
    Game.CurrentRoom = static_cast<std::int16_t>(c.room);
    Game.Rooms[c.room].Title = "HALL";
    // Any nonzero target makes the exit exist; 21 is just another room.
    if (c.exit_direction != 0) Game.Rooms[c.room].Exits[c.exit_direction] = 21;
    if (c.first_name_size != 0) {
      // Two objects set up for room 20: the first has the name length under test, and the second
      // shows where the wrapping left the cursor.
      Game.Objects[40] = Object{Text(std::string(static_cast<std::size_t>(c.first_name_size), 'X')), 1, 20};
      Game.Objects[41] = Object{"BOX", 1, 20};
    }
    Look();
    EXPECT_EQ(game.Screen(), c.screen) << c.name;
  }
}

TEST(Climb, LadderAnswersAndJumpTakesThePlayerOff) {
  struct {
    const char* name;
    void (*handler)();
    int object;
    int ladder_at;
    int load;
    bool on_ladder_before;
    const char* answer;
    bool on_ladder_after;
  } cases[] = {
      {"ladder in another room", Climb, kLadder, 21, 0, false, "That's not here!", false},
      {"ladder here, hands full", Climb, kLadder, 20, 3, false, "You'll have to drop everything first.", false},
      {"ladder here, hands free", Climb, kLadder, 20, 0, false, "You climb up the ladder.", true},
      {"down from the ladder", Climb, 0, 20, 0, true, "You climb down.", false},
      {"jump from the ladder", Jump, 0, 20, 0, true, "Whee!!!", false},
  };
  for (const auto& c : cases) {
    InProcessGame game;
    Game.CurrentRoom = 20;
    Game.Objects[kLadder].Location = static_cast<std::int16_t>(c.ladder_at);
    Game.Load = static_cast<std::int16_t>(c.load);
    if (c.on_ladder_before) Game.SetFlag(kOnLadder);
    // ObjectNumber is the object the command names; it is 0 in the rows that only act on the
    // on-ladder flag.
    Game.ObjectNumber = static_cast<std::int16_t>(c.object);
    c.handler();
    // Each answer is a single indented line. The flag check shows that only climbing up with empty
    // hands sets kOnLadder, and that climbing down and jumping both clear it.
    EXPECT_EQ(game.Screen(), std::string("  ") + c.answer + "\n") << c.name;
    EXPECT_EQ(Game.Flag(kOnLadder), c.on_ladder_after) << c.name;
  }
}

TEST(Maze, CellReadsFourCharactersPerColumnAndTheRowEndIsAWall) {
  InProcessGame game;
  Game.MazeRows[2] = "0000" "1010" "01";  // column 2: north and west open; column 3 cut short
  Game.MazeRow = 2;
  Game.MazeColumn = 2;
  EXPECT_TRUE(MazeCellOpen(kNorth));
  EXPECT_FALSE(MazeCellOpen(kSouth));
  EXPECT_TRUE(MazeCellOpen(kWest));
  EXPECT_FALSE(MazeCellOpen(kEast));
  // Column 3 starts at offset 8 and holds only "01": north is closed and south is open. West lies
  // past the end of the row and must read as a wall rather than fail.
  Game.MazeColumn = 3;
  EXPECT_FALSE(MazeCellOpen(kNorth));
  EXPECT_TRUE(MazeCellOpen(kSouth));
  EXPECT_FALSE(MazeCellOpen(kWest)) << "past the end of the row";
}

}  // namespace
}  // namespace shardkeep
