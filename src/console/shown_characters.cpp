#include "console/shown_characters.h"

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

std::string CaretForm(unsigned char low) {
  return std::string{'^', static_cast<char>(low == 0x7F ? '?' : low + 0x40)};
}

ShownCharacter Visible(std::size_t size, std::string shown) {
  const std::size_t columns = shown.size();
  return ShownCharacter{size, std::move(shown), columns};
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
    if (byte < 0x20 || byte == 0x7F) {
      characters.push_back(Visible(1, CaretForm(byte)));
      ++at;
      continue;
    }
    const std::size_t length = AnnouncedLength(byte);
    std::size_t complete = 1;
    while (complete < length && at + complete < text.size() &&
           IsContinuation(static_cast<unsigned char>(text[at + complete]))) {
      ++complete;
    }
    if (length != 0 && complete == length) {
      const auto second = static_cast<unsigned char>(text[at + 1]);
      if (byte == 0xC2 && second < 0xA0) {  // a C1 control written in UTF-8
        characters.push_back(Visible(2, "M-" + CaretForm(second - 0x80)));
      } else {
        characters.push_back({length, std::string(text.substr(at, length)), 1});
      }
      at += length;
    } else if (length != 0 && at + complete == text.size() && more_may_follow) {
      characters.push_back({complete, "", 0});  // the rest is still to be typed
      at += complete;
    } else if (byte < 0xA0) {  // a C1 control byte on its own
      characters.push_back(Visible(1, "M-" + CaretForm(byte - 0x80)));
      ++at;
    } else {
      characters.push_back({1, std::string(1, text[at]), 1});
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
