// The one terminal that the console operations use.
#pragma once

#include "platform/terminal.h"

namespace shardkeep {

void SetActiveTerminal(Terminal* terminal);
Terminal& ActiveTerminal();

}  // namespace shardkeep
