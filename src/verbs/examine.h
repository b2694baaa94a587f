// Examining and smelling.
#pragma once

namespace shardkeep {

void Examine();
void Smell();

}  // namespace shardkeep
