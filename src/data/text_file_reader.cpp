#include "data/text_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/file_names.h"

namespace shardkeep {

namespace {

// The file's bytes in storage of their own, sized from the file's length
// plus a byte, so that a file read at every display (the passages) takes one
// read and is never copied or cleared first; a file that grows meanwhile is
// still read to its end.
struct FileBytes {
  std::unique_ptr<char[]> storage;
  std::size_t size = 0;
};

// Storage that the file's bytes are read over at once, so it is left as it
// comes. (std::make_unique_for_overwrite would say the same, but the browser
// build's standard library does not have it yet.)
std::unique_ptr<char[]> StorageToReadInto(std::size_t size) { return std::unique_ptr<char[]>(new char[size]); }

// Only a regular file of a size that a world or a save can have is read: a
// FIFO or a device would block or never end, a directory is no text, and a
// huge file would take memory and time that no game's file needs. Any of
// them is a read failure. The open does not wait for a FIFO's writer.
FileBytes ReadWholeFile(const std::string& name, OpenSites sites) {
  const int file = open(ResolveFileName(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) RaiseRunError(errno == ENOENT ? kFileNotFound : kReadFailure, sites.open);
  const auto refuse = [&] {
    close(file);
    RaiseRunError(kReadFailure, sites.read);
  };
  struct stat info {};
  if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::uintmax_t>(info.st_size) > kMaxDataFileBytes) {
    refuse();
  }
  std::size_t capacity = static_cast<std::size_t>(info.st_size) + 1;
  FileBytes bytes{StorageToReadInto(capacity)};
  for (;;) {
    if (bytes.size == capacity) {
      // A file that grows past the limit while it is read counts as too large.
      if (bytes.size > kMaxDataFileBytes) refuse();
      capacity = std::min(capacity * 2, kMaxDataFileBytes + 1);
      std::unique_ptr<char[]> larger = StorageToReadInto(capacity);
      std::memcpy(larger.get(), bytes.storage.get(), bytes.size);
      bytes.storage = std::move(larger);
    }
    const ssize_t got = read(file, bytes.storage.get() + bytes.size, capacity - bytes.size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) refuse();
    if (got == 0) break;
    bytes.size += static_cast<std::size_t>(got);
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
    : line_ends_(line_ends) {
  FileBytes file = ReadWholeFile(name, sites);
  storage_ = std::move(file.storage);
  bytes_ = std::string_view(storage_.get(), file.size);
}

bool TextFileReader::IsLineEnd(char c) const {
  return c == '\r' || (c == '\n' && line_ends_ == LineEnds::kCarriageReturnOrLineFeed);
}

char TextFileReader::ReadCharacter() { return AtEnd() ? kEndOfFileByte : bytes_[next_++]; }

Text TextFileReader::ReadTextLine() {
  const std::string_view window = bytes_.substr(next_, Text::kMaxLength);
  std::size_t length = std::min(window.find('\r'), window.size());
  if (line_ends_ == LineEnds::kCarriageReturnOrLineFeed) length = std::min(length, window.find('\n'));
  next_ += length;
  return Text(window.substr(0, length));
}

void TextFileReader::SkipLine() {
  while (!AtEnd()) {
    const char c = bytes_[next_++];
    if (!IsLineEnd(c)) continue;
    if (c == '\r' && !AtEnd() && bytes_[next_] == '\n') ++next_;
    return;
  }
}

// A line starts where reading starts and after each line end; the LF of a
// CR LF pair belongs to the line end before it.
bool TextFileReader::IsLineStart(std::size_t at) const {
  if (at == next_) return true;
  const char before = bytes_[at - 1];
  return IsLineEnd(before) && !(before == '\r' && bytes_[at] == '\n');
}

bool TextFileReader::SkipPastLine(std::string_view line) {
  if (line.size() <= Text::kMaxLength) {
    // (The end of the file is no line, not even an empty one.)
    for (std::size_t at = bytes_.find(line, next_); at < bytes_.size(); at = bytes_.find(line, at + 1)) {
      const std::size_t end = at + line.size();
      // A line of 255 bytes matches whatever follows it: the text-line read
      // leaves the rest of a longer line unread.
      const bool whole = end == bytes_.size() || IsLineEnd(bytes_[end]) || line.size() == Text::kMaxLength;
      if (!whole || !IsLineStart(at)) continue;
      next_ = end;
      SkipLine();
      return true;
    }
  }
  next_ = bytes_.size();
  return false;
}

std::string_view TextFileReader::ReadToken() {
  auto is_separator = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!AtEnd() && is_separator(bytes_[next_])) ++next_;
  const std::size_t start = next_;
  while (!AtEnd() && !is_separator(bytes_[next_])) ++next_;
  return bytes_.substr(start, next_ - start);
}

std::int16_t TextFileReader::ReadInteger(FailSite site) {
  const std::string_view token = ReadToken();
  if (token.empty()) return 0;
  const std::optional<std::int64_t> value = ParseInteger(token);
  if (!value) RaiseRunError(kBadNumber, site);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(*value & 0xFFFF));
}

Extended TextFileReader::ReadReal(FailSite site) {
  const std::string_view token = ReadToken();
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
