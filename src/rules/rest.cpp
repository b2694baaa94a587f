/*
 * Defines the rest verbs; each body is empty, so a call changes nothing.
 */
#include "rules/rest.h"

namespace shardkeep {

void SleepInBed() {}
void Sleep() {}
void Eat() {}
void Fill() {}
void Drink() {}

}  // namespace shardkeep
