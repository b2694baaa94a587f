/*
 * Reads one exit token and refuses any value outside 0 to kRoomCount, because exits index the room
 * table.
 */
#include "data/exits.h"

#include "state/game_state.h"

namespace shardkeep {

std::int16_t ReadExit(TextFileReader& file, FailSite not_a_number, FailSite out_of_range) {
  const std::int16_t exit = file.ReadInteger(not_a_number);
  if (exit < 0 || exit > kRoomCount) RaiseRunError(kBadNumber, out_of_range);
  return exit;
}

}  // namespace shardkeep
