// The command checks made before a handler runs: which verbs the darkness
// and ladder checks refuse, and which refusals drop the waiting commands.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "control/verb_handlers.h"
#include "parser/dispatch.h"
#include "platform/run_error.h"
#include "state/game_state.h"
#include "state/verbs.h"
#include "support/in_process.h"
#include "support/temp_dir.h"

namespace shardkeep {
namespace {

using testing::InProcessGame;
using testing::TempDir;

constexpr int kHeld = 50;        // an object the player carries
constexpr int kCastleRoom = 20;  // lit without any light
constexpr int kDarkRoom = 3;

// Runs the command as the turn loop would and returns what it showed. A
// handler that gets through may stop at a missing data file or at the end of
// the keys; only the start of the screen matters here.
std::string RunChecked(const InProcessGame& game, int verb, int object) {
  Game.VerbNumber = static_cast<std::int16_t>(verb);
  Game.ObjectNumber = static_cast<std::int16_t>(object);
  Game.Words[2] = Game.ObjectWord = Game.Objects[object].Name;
  try {
    RunCommand(kGameHandlers);
  } catch (const RunError&) {
  }
  return game.Screen();
}

bool StartsWith(const std::string& screen, const char* message) {
  return screen.starts_with(std::string("\n  ") + message + "\n");
}

void PlaceHeldObject() {
  Game.Objects[kHeld] = Object{"THING", 1, kCarried};
  Game.Load = 1;
}

TEST(CommandChecks, DarknessRefusesAllButLightSayJumpTheDirectionsAndTheGameVerbs) {
  TempDir dir;
  const std::set<int> allowed = {kLightVerb, kSayVerb, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
  for (int verb = 1; verb <= kVerbCount; ++verb) {
    InProcessGame game;
    Game.CurrentRoom = kDarkRoom;
    PlaceHeldObject();
    const std::string screen = RunChecked(game, verb, kHeld);
    EXPECT_EQ(StartsWith(screen, "It's too dark!!"), !allowed.contains(verb)) << "verb " << verb << ": " << screen;
    if (!allowed.contains(verb)) {
      EXPECT_TRUE(Game.TurnPassed && !Game.ShowRoom) << "a refusal still takes the turn";
    }
  }
}

TEST(CommandChecks, LadderRefusesAllButExamineClimbSayJumpAndLookOnwards) {
  TempDir dir;
  const std::set<int> allowed = {kExamineVerb, kClimbVerb, kSayVerb, 24, 31, 32, 33, 34, 35, 36, 37, 38, 39};
  for (int verb = 1; verb <= kVerbCount; ++verb) {
    InProcessGame game;
    Game.CurrentRoom = kCastleRoom;
    Game.SetFlag(kOnLadder);
    PlaceHeldObject();
    const std::string screen = RunChecked(game, verb, kHeld);
    EXPECT_EQ(StartsWith(screen, "You'll have to climb down first."), !allowed.contains(verb))
        << "verb " << verb << ": " << screen;
  }
  InProcessGame game;
  Game.CurrentRoom = kCastleRoom;
  Game.SetFlag(kOnLadder);
  Game.Objects[kCeilingPull] = Object{"HANDLE", 1, kCastleRoom};
  EXPECT_FALSE(StartsWith(RunChecked(game, kPullVerb, kCeilingPull), "You'll have to climb down first."))
      << "pulling the handle from the ladder";
}

TEST(CommandChecks, OnlyThePresenceRefusalDropsTheWaitingCommands) {
  struct {
    const char* name;
    int room;
    int object_at;
    const char* message;
    bool drops;
  } cases[] = {
      {"darkness", kDarkRoom, kCarried, "It's too dark!!", false},
      {"presence", kCastleRoom, kCastleRoom + 1, "That's not here!", true},
      {"in hand", kCastleRoom, kCastleRoom, "You have to be holding it.", false},
  };
  for (const auto& c : cases) {
    InProcessGame game;
    Game.CurrentRoom = static_cast<std::int16_t>(c.room);
    Game.Objects[kHeld] = Object{"THING", 1, static_cast<std::int16_t>(c.object_at)};
    Game.History[7] = "N";
    const int verb = c.object_at == kCastleRoom ? kFillVerb : kExamineVerb;
    EXPECT_TRUE(StartsWith(RunChecked(game, verb, kHeld), c.message)) << c.name;
    EXPECT_EQ(Game.History[7].empty(), c.drops) << c.name;
  }
}

}  // namespace
}  // namespace shardkeep
