// Examining and smelling.
#pragma once

namespace shardkeep {

void Examine();  // verb 1
void Smell();    // verb 8

}  // namespace shardkeep
