// Any bytes as a position file: the loader takes it or ends with a run-time
// error. A position it takes, saved and loaded again, gives the very same
// fields (the comment in capitals, as a save writes it).
#include <array>
#include <cstdint>

#include "console/letter_case.h"
#include "data/position_file.h"
#include "fuzz_support.h"
#include "state/game_state.h"

namespace {

using namespace shardkeep;

// Every field a position file holds.
bool SamePosition(const GameState& a, const GameState& b) {
  for (int i = 1; i <= kObjectCount; ++i) {
    if (a.Objects[i].Name.str() != b.Objects[i].Name.str() || a.Objects[i].Location != b.Objects[i].Location ||
        a.Objects[i].Weight != b.Objects[i].Weight) {
      return false;
    }
  }
  for (int room = 1; room <= kRoomCount; ++room) {
    if (a.Rooms[room].Exits != b.Rooms[room].Exits) return false;
  }
  const std::array<std::int16_t GameState::*, 11> counters{
      &GameState::CurrentRoom, &GameState::Score,      &GameState::Load,      &GameState::MatchesHeld,
      &GameState::Matches,     &GameState::CandleLife, &GameState::DarkTurns, &GameState::MazeRow,
      &GameState::MazeColumn,  &GameState::SoupLeft,   &GameState::PressCount};
  for (auto counter : counters) {
    if (a.*counter != b.*counter) return false;
  }
  return a.EventFlags == b.EventFlags && a.Time.Bytes() == b.Time.Bytes() &&
         a.Strength.Bytes() == b.Strength.Bytes() && a.Energy.Bytes() == b.Energy.Bytes() &&
         a.PositionComment.str() == b.PositionComment.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::PutFile("STARTUP.DAT", fuzzing::BytesOf(data, size));
  testing::InProcessGame game;
  if (!fuzzing::RunsWithoutRunError([] { LoadPosition("STARTUP.DAT", Game); })) return 0;
  Game.PositionComment = UpperCase(Game.PositionComment);
  const GameState loaded = Game;

  if (!fuzzing::RunsWithoutRunError([] { WritePosition('1', Game.PositionComment); })) fuzzing::Broken();
  if (!fuzzing::RunsWithoutRunError([] { LoadPosition(SlotFileName('1'), Game); })) fuzzing::Broken();
  if (!SamePosition(Game, loaded)) fuzzing::Broken();
  return 0;
}
