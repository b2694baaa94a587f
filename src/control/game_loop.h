// The main routine: start-up, games one after another, the turn loop and
// the endings. Returns the exit status of a normal end (0); a run-time error
// leaves as a RunError exception.
#pragma once

namespace shardkeep {

int RunProgram();

}  // namespace shardkeep
