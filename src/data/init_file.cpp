#include "data/init_file.h"

namespace shardkeep {

void ReadInitFile() {}

}  // namespace shardkeep
