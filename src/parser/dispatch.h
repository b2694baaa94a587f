// The command checks and the dispatch to the handler of the verb.
#pragma once

namespace shardkeep {

void RunCommand();

}  // namespace shardkeep
