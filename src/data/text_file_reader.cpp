#include "data/text_file_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>

#include "state/file_names.h"

namespace shardkeep {

namespace {

std::string ReadWholeFile(const std::string& name, OpenSites sites) {
  const int file = open(ResolveFileName(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) RaiseRunError(errno == ENOENT ? kFileNotFound : kReadFailure, sites.open);
  std::string bytes;
  char block[4096];
  for (;;) {
    const ssize_t got = read(file, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      close(file);
      RaiseRunError(kReadFailure, sites.read);
    }
    if (got == 0) break;
    bytes.append(block, static_cast<std::size_t>(got));
  }
  close(file);
  return bytes;
}

std::optional<int> DigitValue(char c, int base) {
  int value = 36;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (value >= base) return std::nullopt;
  return value;
}

// The value of an integer token, or nothing when it is not one or does not
// fit in 32 bits.
std::optional<std::int64_t> ParseInteger(std::string_view token) {
  bool negative = false;
  if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  int base = 10;
  std::int64_t limit = negative ? 0x80000000LL : 0x7FFFFFFFLL;
  if (!token.empty() && token.front() == '$') {
    base = 16;
    limit = 0xFFFFFFFFLL;
    token.remove_prefix(1);
  }
  if (token.empty()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (char c : token) {
    const std::optional<int> digit = DigitValue(c, base);
    if (!digit) return std::nullopt;
    magnitude = magnitude * base + *digit;
    if (magnitude > limit) return std::nullopt;
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace

TextFileReader::TextFileReader(const std::string& name, OpenSites sites, LineEnds line_ends)
    : bytes_(ReadWholeFile(name, sites)), line_ends_(line_ends) {}

bool TextFileReader::IsLineEnd(char c) const {
  return c == '\r' || (c == '\n' && line_ends_ == LineEnds::kCarriageReturnOrLineFeed);
}

char TextFileReader::ReadCharacter() { return AtEnd() ? kEndOfFileByte : bytes_[next_++]; }

Text TextFileReader::ReadTextLine() {
  const std::size_t start = next_;
  while (!AtEnd() && !IsLineEnd(bytes_[next_]) && next_ - start < Text::kMaxLength) ++next_;
  return Text(std::string_view(bytes_).substr(start, next_ - start));
}

void TextFileReader::SkipLine() {
  while (!AtEnd()) {
    const char c = bytes_[next_++];
    if (!IsLineEnd(c)) continue;
    if (c == '\r' && !AtEnd() && bytes_[next_] == '\n') ++next_;
    return;
  }
}

std::string TextFileReader::ReadToken() {
  auto is_separator = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!AtEnd() && is_separator(bytes_[next_])) ++next_;
  const std::size_t start = next_;
  while (!AtEnd() && !is_separator(bytes_[next_])) ++next_;
  return bytes_.substr(start, next_ - start);
}

std::int16_t TextFileReader::ReadInteger(FailSite site) {
  const std::string token = ReadToken();
  if (token.empty()) return 0;
  const std::optional<std::int64_t> value = ParseInteger(token);
  if (!value) RaiseRunError(kBadNumber, site);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(*value & 0xFFFF));
}

Extended TextFileReader::ReadReal(FailSite site) {
  const std::string token = ReadToken();
  if (token.empty()) return Extended{};
  const std::optional<Extended> value = ParseDecimalReal(token);
  if (!value) RaiseRunError(kBadNumber, site);
  return *value;
}

Text TextFileReader::ReadTextUpTo(char end, FailSite cut_short) {
  Text text;
  for (;;) {
    if (AtEnd()) RaiseRunError(kReadFailure, cut_short);
    const char c = ReadCharacter();
    if (c == end) return text;
    text += c;
  }
}

}  // namespace shardkeep
