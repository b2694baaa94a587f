#include "rules/maze.h"

#include <cstddef>

#include "state/game_state.h"

namespace shardkeep {

// A wall unless the map says "1"; positions outside the ten rows, left of
// the first column or past the end of a row are walls, so a map with open
// edges can never move the player off it.
bool MazeCellOpen(int direction) {
  if (Game.MazeRow < 1 || Game.MazeRow > kMazeRowCount || Game.MazeColumn < 1) return false;
  const int target_row = Game.MazeRow + (direction == kSouth) - (direction == kNorth);
  if (target_row < 1 || target_row > kMazeRowCount) return false;
  if (direction == kWest && Game.MazeColumn == 1) return false;
  const std::size_t position = kMazeCellWidth * (static_cast<std::size_t>(Game.MazeColumn) - 1) + direction;
  const Text& row = Game.MazeRows[Game.MazeRow];
  return position <= row.size() && row[position - 1] == '1';
}

}  // namespace shardkeep
