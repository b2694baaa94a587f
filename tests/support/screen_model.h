// A terminal's screen as a test sees it: the bytes the game writes are acted
// on as the strictest common terminals act on them (xterm as it comes), so
// that an echo that leans on one terminal's kindness shows wrong here. A
// character goes to the next row only when the next one comes after it
// fills the last column (and a wide one that does not fit goes there whole);
// Backspace stops at the start of a row, never going back over a wrap, and
// after the last column it goes back from that column; a mark of no width
// joins the character before it. Understood: CR, LF (as CR LF), Backspace,
// and ESC [ n A (up), n C (right), J (clear to the end of the screen), K
// (clear to the end of the row), H (home).
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/character_width.h"

namespace shardkeep::testing {

class ScreenModel {
 public:
  explicit ScreenModel(std::size_t columns) : columns_(columns) {}

  void Feed(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) at = FeedOne(bytes, at);
  }

  // The rows, each without the blanks at its end, the empty ones at the end
  // left out; a wide character once, a mark after the character it joins.
  std::vector<std::string> Rows() const {
    std::vector<std::string> shown;
    for (const std::vector<Cell>& row : rows_) {
      std::string text;
      for (const Cell& cell : row) {
        if (!cell.tail) text += cell.text.empty() ? " " : cell.text;
      }
      text.erase(text.find_last_not_of(' ') + 1);
      shown.push_back(text);
    }
    while (!shown.empty() && shown.back().empty()) shown.pop_back();
    return shown;
  }

 private:
  struct Cell {
    std::string text;   // the character and the marks that join it; empty: blank
    bool tail = false;  // the right half of a wide character
  };

  std::size_t FeedOne(std::string_view bytes, std::size_t at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte == '\r') {
      Move(row_, 0);
    } else if (byte == '\n') {
      Move(row_ + 1, 0);
    } else if (byte == '\b') {
      Move(row_, column_ > 0 ? column_ - 1 : 0);
    } else if (byte == 0x1b && at + 1 < bytes.size() && bytes[at + 1] == '[') {
      return Sequence(bytes, at + 2);
    } else if (byte >= 0x20 && byte != 0x7f) {
      return Character(bytes, at);
    }
    return at + 1;
  }

  std::size_t Sequence(std::string_view bytes, std::size_t at) {
    std::size_t count = 0;
    bool given = false;
    for (; at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9'; ++at, given = true) {
      count = count * 10 + static_cast<std::size_t>(bytes[at] - '0');
    }
    if (at == bytes.size()) return at;
    if (!given) count = 1;
    switch (bytes[at]) {
      case 'A': Move(row_ > count ? row_ - count : 0, column_); break;
      case 'C': Move(row_, std::min(column_ + count, columns_ - 1)); break;
      case 'H': Move(0, 0); break;
      case 'J':
        Row().resize(std::min(Row().size(), column_));
        rows_.resize(row_ + 1);
        break;
      case 'K': Row().resize(std::min(Row().size(), column_)); break;
      default: break;
    }
    return at + 1;
  }

  // A UTF-8 character; a byte that starts none is one replacement character.
  std::size_t Character(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool whole = length != 0 && at + length <= bytes.size();
    for (std::size_t i = 1; whole && i < length; ++i) {
      whole = (bytes[at + i] & 0xC0) == 0x80;
      code = code << 6 | (bytes[at + i] & 0x3F);
    }
    if (!whole) {
      Put("\xef\xbf\xbd", 1);
      return at + 1;
    }
    const int columns = CharacterColumns(code);
    Put(std::string(bytes.substr(at, length)), columns < 0 ? 1 : static_cast<std::size_t>(columns));
    return at + length;
  }

  void Put(const std::string& text, std::size_t width) {
    if (width == 0) {
      const std::size_t joined = pending_ ? column_ : column_ > 0 ? column_ - 1 : columns_;
      if (joined < Row().size()) {
        Cell& cell = Row()[Row()[joined].tail && joined > 0 ? joined - 1 : joined];
        cell.text += text;
      }
      return;
    }
    if (pending_ || column_ + width > columns_) Move(row_ + 1, 0);
    for (std::size_t i = 0; i < width; ++i) Blank(column_ + i);
    Row()[column_] = Cell{text, false};
    if (width == 2) Row()[column_ + 1] = Cell{"", true};
    if (column_ + width >= columns_) {
      column_ = columns_ - 1;
      pending_ = true;
    } else {
      column_ += width;
    }
  }

  // Blanks the cell, and the other half of a wide character it is part of.
  void Blank(std::size_t column) {
    std::vector<Cell>& row = Row();
    if (row.size() < column + 2) row.resize(column + 2);
    if (row[column].tail && column > 0) row[column - 1] = Cell{};
    if (row[column + 1].tail) row[column + 1] = Cell{};
    row[column] = Cell{};
  }

  void Move(std::size_t row, std::size_t column) {
    row_ = row;
    column_ = column;
    pending_ = false;
  }

  std::vector<Cell>& Row() {
    if (rows_.size() <= row_) rows_.resize(row_ + 1);
    return rows_[row_];
  }

  std::size_t columns_;
  std::vector<std::vector<Cell>> rows_;
  std::size_t row_ = 0;
  std::size_t column_ = 0;
  bool pending_ = false;  // the last column is filled: the next character goes to the next row
};

}  // namespace shardkeep::testing
