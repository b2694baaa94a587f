// The handler of every verb, handed to the command interpreter.
#pragma once

#include "parser/dispatch.h"

namespace shardkeep {

extern const CommandHandlers kGameHandlers;

}  // namespace shardkeep
