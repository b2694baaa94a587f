/*
 * Both conversions copy the text and shift only the bytes within one letter range by 32, leaving
 * every other byte unchanged.
 */
#include "console/letter_case.h"

#include <string>

namespace shardkeep {

namespace {

// For example, UpperCase turns 'b' (98) into 'B' (66) with a shift of -32.
Text Shifted(const Text& text, char first, char last, int shift) {
  std::string converted = text.str();
  for (char& c : converted) {
    if (c >= first && c <= last) c = static_cast<char>(c + shift);
  }
  return Text(converted);
}

}  // namespace

Text UpperCase(const Text& text) { return Shifted(text, 'a', 'z', -32); }

Text LowerCase(const Text& text) { return Shifted(text, 'A', 'Z', 32); }

}  // namespace shardkeep
