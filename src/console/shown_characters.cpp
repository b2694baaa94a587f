#include "console/shown_characters.h"

#include "console/character_width.h"

namespace shardkeep {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length a UTF-8 lead byte announces (2 to 4), or 0 for a byte that
// starts no longer character.
std::size_t AnnouncedLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Whether `second` may follow `lead` in a character: the ranges that leave
// out overlong forms (E0 80, F0 80), surrogates (ED A0) and codes beyond
// U+10FFFF (F4 90).
bool FitsAfterLead(unsigned char lead, unsigned char second) {
  switch (lead) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return IsContinuation(second);
  }
}

// How many bytes from `at` on, up to `length`, may belong to the character
// the lead byte there starts.
std::size_t FittingBytes(std::string_view text, std::size_t at, std::size_t length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t fitting = 1;
  while (fitting < length && at + fitting < text.size()) {
    const auto byte = static_cast<unsigned char>(text[at + fitting]);
    if (fitting == 1 ? !FitsAfterLead(lead, byte) : !IsContinuation(byte)) break;
    ++fitting;
  }
  return fitting;
}

char32_t Decode(std::string_view character) {
  static constexpr unsigned char kLeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
  char32_t code = static_cast<unsigned char>(character[0]) & kLeadBits[character.size()];
  for (std::size_t i = 1; i < character.size(); ++i) code = code << 6 | (character[i] & 0x3F);
  return code;
}

// A control byte in caret form; any other byte from 0x80 on as "M-" and the
// form of its low seven bits.
std::string VisibleByte(unsigned char byte) {
  std::string shown = byte >= 0x80 ? "M-" : "";
  const auto low = static_cast<unsigned char>(byte & 0x7F);
  if (low < 0x20 || low == 0x7F) {
    shown += '^';
    shown += static_cast<char>(low == 0x7F ? '?' : low + 0x40);
  } else {
    shown += static_cast<char>(low);
  }
  return shown;
}

ShownCharacter Visible(std::size_t size, std::string shown) {
  const std::size_t columns = shown.size();
  return ShownCharacter{size, std::move(shown), columns};
}

// A whole UTF-8 character: as it is when the terminal has a width for it; a
// C1 control in its caret form; any other byte by byte.
ShownCharacter Character(std::string_view bytes) {
  const char32_t code = Decode(bytes);
  if (code >= 0x80 && code < 0xA0) return Visible(bytes.size(), VisibleByte(static_cast<unsigned char>(code)));
  const int columns = CharacterColumns(code);
  if (columns >= 0) return ShownCharacter{bytes.size(), std::string(bytes), static_cast<std::size_t>(columns)};
  std::string shown;
  for (const char byte : bytes) shown += VisibleByte(static_cast<unsigned char>(byte));
  return Visible(bytes.size(), std::move(shown));
}

}  // namespace

std::vector<ShownCharacter> ShownCharacters(std::string_view text, bool more_may_follow) {
  std::vector<ShownCharacter> characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '\n' || byte == '\t' || (byte >= 0x20 && byte < 0x7F)) {
      characters.push_back({1, std::string(1, text[at]), 1});
      ++at;
      continue;
    }
    const std::size_t length = AnnouncedLength(byte);
    const std::size_t fitting = length == 0 ? 1 : FittingBytes(text, at, length);
    if (length != 0 && fitting == length) {
      characters.push_back(Character(text.substr(at, length)));
      at += length;
    } else if (length != 0 && at + fitting == text.size() && more_may_follow) {
      characters.push_back({fitting, "", 0});  // the rest is still to be typed
      at += fitting;
    } else {
      characters.push_back(Visible(1, VisibleByte(byte)));
      ++at;
    }
  }
  return characters;
}

std::string ShownOnTerminal(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (const ShownCharacter& character : ShownCharacters(text)) shown += character.shown;
  return shown;
}

}  // namespace shardkeep
