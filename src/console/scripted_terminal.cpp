/*
 * Every written byte is captured. Past the last key, a timed read gets kNoByteYet and an untimed
 * one gets kEndOfInput.
 */
#include "console/scripted_terminal.h"

namespace shardkeep {

std::size_t ScriptedTerminal::Write(std::string_view bytes) {
  screen_ += bytes;
  return bytes.size();
}

int ScriptedTerminal::ReadByte(int timeout_ms) {
  if (next_ == keys_.size()) return timeout_ms >= 0 ? kNoByteYet : kEndOfInput;
  return static_cast<unsigned char>(keys_[next_++]);
}

}  // namespace shardkeep
