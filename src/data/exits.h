// Exits as the world and position files give them: a room number, or 0
// for no exit.
#pragma once

#include <cstdint>

#include "data/text_file_reader.h"

namespace shardkeep {

// Reads one exit. An exit indexes the room table when the player goes that
// way, so a number that is not a room is refused here (error 106 at
// `out_of_range`); a token that is not a number is error 106 at
// `not_a_number`.
std::int16_t ReadExit(TextFileReader& file, FailSite not_a_number, FailSite out_of_range);

}  // namespace shardkeep
