// Tying, pushing, pulling, breaking and cutting.
#pragma once

namespace shardkeep {

void Tie();    // verb 13
void Push();   // verb 14
void Pull();   // verb 15
void Break();  // verb 16
void Cut();    // verb 17

}  // namespace shardkeep
