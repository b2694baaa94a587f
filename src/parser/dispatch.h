// The command checks and the dispatch to the handler of the verb.
#pragma once

#include <array>

#include "state/game_state.h"

namespace shardkeep {

using VerbHandler = void (*)();

// What the interpreter is handed by the main routine: the handler of every
// verb by number, and the light test that the darkness check asks.
struct CommandHandlers {
  std::array<VerbHandler, kVerbCount + 1> by_verb{};  // [1..39]
  bool (*is_lit)() = nullptr;
};

// Runs the checks on VerbNumber and ObjectNumber, then the verb's handler.
void RunCommand(const CommandHandlers& handlers);

}  // namespace shardkeep
