// The passages and penalties at the end of an escape.
#pragma once

namespace shardkeep {

void ShowEscapeEnding();

}  // namespace shardkeep
