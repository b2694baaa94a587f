// Reading the game's text data files. The whole file is read into memory
// when it is opened (a regular file of at most kMaxDataFileBytes, or the
// open fails); after that a read fails only on a token that is not a number
// or on a text whose end marker never comes. Each caller names its
// own failure sites, so the run-time error report tells which file and which
// field went wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/run_error.h"
#include "reals/real6.h"
#include "state/text.h"

namespace shardkeep {

// The largest data file the game reads. The world's files are some tens of
// kilobytes and a save at most about 27 kilobytes (a hundred names of 255
// bytes); a file hundreds of times larger than any of them is not one of the
// game's, and is refused (error 100) before it takes memory and time.
inline constexpr std::size_t kMaxDataFileBytes = std::size_t{16} << 20;

// The byte a character read returns at the end of the file, for ever.
inline constexpr char kEndOfFileByte = 26;

// Where opening a file can fail: the open itself (error 2 for a missing
// file, 100 for any other refusal) and reading it in (error 100).
struct OpenSites {
  FailSite open;
  FailSite read;
};

// What ends a line for the text-line and skip-line reads. The world and
// position files end lines with CR only (an LF alone is an ordinary byte);
// the passage file also takes an LF alone as a line end.
enum class LineEnds { kCarriageReturn, kCarriageReturnOrLineFeed };

class TextFileReader {
 public:
  // Opens the file of that name in the current directory, found without
  // regard to letter case, and reads it whole.
  TextFileReader(const std::string& name, OpenSites sites,
                 LineEnds line_ends = LineEnds::kCarriageReturn);

  bool AtEnd() const { return next_ == bytes_.size(); }

  // The next byte, line-end bytes included; kEndOfFileByte at the end.
  char ReadCharacter();

  // The bytes up to, not including, the next line end or the end of the
  // file; at most 255 are taken, the rest stay in the stream.
  Text ReadTextLine();

  // Discards bytes through the next line end (a CR and the LF right after
  // it count as one line end); stops at the end of the file.
  void SkipLine();

  // Moves past the first line from here on whose text (its first 255 bytes,
  // as the text-line read takes them) is `line`, line end included; true
  // when there is one. Without one it moves to the end of the file. Much
  // faster than reading line by line: a search for the text, then a check
  // that it fills a whole line.
  bool SkipPastLine(std::string_view line);

  // Skips bytes of value 32 or less, then reads the token up to the next
  // such byte. An integer: optional "+" or "-", then decimal digits or "$"
  // and hexadecimal digits; it must fit in 32 bits (decimal: the signed
  // range; hexadecimal: 8 digits' worth) and its low 16 bits are returned.
  // At the end of the file with no token: 0. A bad token is error 106 at
  // `site`.
  std::int16_t ReadInteger(FailSite site);

  // The same for a real in decimal notation, as the nearest extended value.
  // A malformed token, or one too large even for extended precision, is
  // error 106 at `site`.
  Extended ReadReal(FailSite site);

  // Characters up to the first `end`, which is consumed and not kept: the
  // room texts and object names. Line-end bytes are kept; at most 255 bytes
  // are stored while reading goes on to `end`. A file that ends first would
  // never deliver it, so that is error 100 at `cut_short`.
  Text ReadTextUpTo(char end, FailSite cut_short);

 private:
  std::string_view ReadToken();
  bool IsLineEnd(char c) const;
  bool IsLineStart(std::size_t at) const;

  std::unique_ptr<char[]> storage_;
  std::string_view bytes_;  // the whole file, in storage_
  std::size_t next_ = 0;
  LineEnds line_ends_;
};

}  // namespace shardkeep
