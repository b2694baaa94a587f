// Searching, pressing, attacking, lighting, playing, moving and cleaning.
#pragma once

namespace shardkeep {

void Search();  // verb 3
void Press();   // verb 4
void Attack();  // verb 5
void Light();   // verb 6
void Play();    // verb 7
void Move();    // verb 9
void Clean();   // verb 10

}  // namespace shardkeep
