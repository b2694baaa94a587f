// The walls of the mirror maze, read from its map rows.
#pragma once

namespace shardkeep {

// Whether the way from the player's maze cell is open.
bool MazeCellOpen(int direction);  // 1 north, 2 south, 3 west, 4 east

}  // namespace shardkeep
