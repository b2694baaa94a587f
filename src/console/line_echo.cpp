#include "console/line_echo.h"

#include <vector>

#include "console/shown_characters.h"

namespace shardkeep {

namespace {

// Where the cursor stands, counted from the prompt's first row. A column
// equal to the width is past the row's last column: the terminal moves on to
// the next row only when the next character comes.
struct Place {
  std::size_t row = 0;
  std::size_t column = 0;
};

constexpr std::size_t kTabStop = 8;

// The cursor's place after `character` is shown at `place`. A character that
// does not fit in what is left of the row goes to the start of the next; a
// tab stops at the last column; a mark stays with the character before it.
Place After(Place place, const ShownCharacter& character, std::size_t width) {
  if (character.shown == "\t") {
    const std::size_t stop = (place.column / kTabStop + 1) * kTabStop;
    if (width == 0 || stop < width) {
      place.column = stop;
    } else if (place.column < width) {
      place.column = width - 1;
    }
    return place;
  }
  if (character.columns == 0) return place;
  if (width != 0 && place.column + character.columns > width) place = Place{place.row + 1, 0};
  place.column += character.columns;
  return place;
}

// A mark the terminal put into the cell of the character before it.
bool Joins(const ShownCharacter& character) { return character.columns == 0 && !character.shown.empty(); }

// The last character before `index` that takes columns of its own, or 0.
std::size_t TakingColumnsBefore(const std::vector<ShownCharacter>& characters, std::size_t index) {
  while (index > 0) {
    if (characters[--index].columns > 0) return index;
  }
  return 0;
}

std::string Repeated(std::string_view piece, std::size_t count) {
  std::string repeated;
  for (std::size_t i = 0; i < count; ++i) repeated += piece;
  return repeated;
}

}  // namespace

std::string EchoOfChange(const LineOnScreen& screen, std::string_view before, std::string_view after) {
  std::vector<ShownCharacter> shown_before = ShownCharacters(screen.prompt);
  const std::size_t prompt = shown_before.size();
  std::vector<ShownCharacter> shown_after = shown_before;
  for (ShownCharacter& character : ShownCharacters(before, true)) shown_before.push_back(std::move(character));
  for (ShownCharacter& character : ShownCharacters(after, true)) shown_after.push_back(std::move(character));

  std::size_t same = prompt;
  while (same < shown_before.size() && same < shown_after.size() &&
         shown_before[same].size == shown_after[same].size && shown_before[same].shown == shown_after[same].shown) {
    ++same;
  }
  std::vector<Place> places{Place{}};  // the place before each character, and after the last
  for (const ShownCharacter& character : shown_before) {
    places.push_back(After(places.back(), character, screen.width));
  }

  // Shown again from `from` on: from the character an erased mark joins, and
  // not from past the end of a row, where no cursor movement can go. Nothing
  // is erased when what changed showed nothing yet (a character half typed).
  std::size_t from = same;
  bool erases = false;
  for (std::size_t i = same; i < shown_before.size(); ++i) erases = erases || !shown_before[i].shown.empty();
  std::string echo;
  if (erases) {
    if (Joins(shown_before[from])) from = TakingColumnsBefore(shown_before, from);
    while (from > 0 && screen.width != 0 && places[from].column == screen.width) {
      from = TakingColumnsBefore(shown_before, from);
    }
    const Place end = places.back();
    const Place start = places[from];
    if (end.row == start.row && (screen.width == 0 || end.column < screen.width)) {
      echo = Repeated("\b \b", end.column - start.column);
    } else {
      echo = "\r";
      if (end.row > start.row) echo += "\x1b[" + std::to_string(end.row - start.row) + "A";
      if (start.column > 0) echo += "\x1b[" + std::to_string(start.column) + "C";
      echo += "\x1b[J";
    }
  }
  std::size_t offset = 0;  // in `after`, of the line's character being shown
  for (std::size_t i = prompt; i < from; ++i) offset += shown_after[i].size;
  for (std::size_t i = from; i < shown_after.size(); ++i) {
    if (i < prompt || screen.to_terminal) {
      echo += shown_after[i].shown;
    } else if (!shown_after[i].shown.empty()) {
      echo += after.substr(offset, shown_after[i].size);
    }
    if (i >= prompt) offset += shown_after[i].size;
  }
  return echo;
}

std::string ShownLine(std::string_view prompt, std::string_view line) {
  std::string shown(prompt);
  for (const ShownCharacter& character : ShownCharacters(line, true)) shown += character.shown;
  return shown;
}

}  // namespace shardkeep
