// INITFILE.DAT: the maze rows, the verb words and the rooms with their exits,
// read once at program start into the world tables.
#pragma once

namespace shardkeep {

void ReadInitFile();

}  // namespace shardkeep
