/*
 * ActiveTerminal dereferences whatever pointer SetActiveTerminal last stored, so a terminal must
 * be set first.
 */
#include "console/active_terminal.h"

namespace shardkeep {

namespace {
Terminal* active_terminal = nullptr;
}

void SetActiveTerminal(Terminal* terminal) { active_terminal = terminal; }

Terminal& ActiveTerminal() { return *active_terminal; }

}  // namespace shardkeep
