// The echo of typed characters as a terminal shows it: the game runs in a
// real terminal emulator (tmux), and after each key the screen must show the
// prompt and the line as typed, nothing more, whatever the characters' widths
// and however many rows the line takes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/posix/tiny_world.h"
#include "platform/posix/tmux_screen.h"

namespace shardkeep {
namespace {

using testing::TinyWorld;
using testing::TmuxScreen;

constexpr char kBackspace[] = "\x7f";
constexpr char kEsc[] = "\x1b";
constexpr char kCtrlA[] = "\x01";  // as Esc, with no wait for what may follow

// The rows from the prompt's on, the empty ones at the end left out (as
// each row's blanks at its end are).
std::vector<std::string> RowsFrom(const std::vector<std::string>& rows, std::size_t prompt_row) {
  std::vector<std::string> from(rows.begin() + static_cast<std::ptrdiff_t>(std::min(prompt_row, rows.size())),
                                rows.end());
  while (!from.empty() && from.back().empty()) from.pop_back();
  return from;
}

std::string Repeated(std::string_view piece, std::size_t count) {
  std::string repeated;
  for (std::size_t i = 0; i < count; ++i) repeated += piece;
  return repeated;
}

class EchoOnATerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxScreen::Installed()) GTEST_SKIP() << "tmux is not installed (.ci/run installs it)";
  }

  // Starts the game in a window `columns` wide, in the C locale (the widths
  // must not depend on the player's), and waits for the first prompt.
  void Start(int columns) {
    screen_.emplace(world_.Directory(), std::string("env LC_ALL=C ") + SHARDKEEP_BINARY, columns, 24);
    ASSERT_TRUE(screen_->Started());
    ASSERT_TRUE(screen_->WaitUntil([](const auto& rows) { return !rows.empty() && rows[0] == "  INTRO MARK"; }));
    screen_->Type("\r");
    prompt_row_ = 0;
    ASSERT_TRUE(screen_->WaitUntil([&](const std::vector<std::string>& rows) {
      for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row] == ">") prompt_row_ = row;
      }
      return prompt_row_ != 0;
    }));
  }

  // Types `keys` and checks that the rows from the one above the prompt's on
  // then show `rows`.
  void TypeAndSee(std::string_view keys, const std::vector<std::string>& rows) {
    screen_->Type(keys);
    const bool shown = screen_->WaitUntil([&](const auto& now) { return RowsFrom(now, prompt_row_ - 1) == rows; });
    std::string seen;
    for (const std::string& row : RowsFrom(screen_->Rows(), prompt_row_ - 1)) seen += "[" + row + "]\n";
    EXPECT_TRUE(shown) << "after typing " << ::testing::PrintToString(std::string(keys)) << " the screen shows\n"
                       << seen;
  }

  TinyWorld world_;
  std::optional<TmuxScreen> screen_;
  std::size_t prompt_row_ = 0;
};

// A line typed into a new game: what the screen shows from the prompt on
// once it is typed, and after one Backspace.
struct TypedLine {
  const char* name;
  std::string typed;
  std::vector<std::string> shown;
  std::vector<std::string> after_backspace;
};

void PrintTo(const TypedLine& line, std::ostream* out) { *out << line.name; }

std::vector<TypedLine> TypedLines() {
  const std::string a79 = Repeated("a", 79);
  const std::string wide39 = Repeated("\xe6\x97\xa5", 39);  // 39 times 日
  return {
      {"an accent on a letter", "e\xcc\x81", {">e\xcc\x81"}, {">e"}},
      {"an accent on the prompt", "\xcc\x81", {">\xcc\x81"}, {">"}},
      {"a zero-width space", "a\xe2\x80\x8b", {">a\xe2\x80\x8b"}, {">a"}},
      {"a right-to-left override", "\xe2\x80\xae" "b", {">\xe2\x80\xae" "b"}, {">\xe2\x80\xae"}},
      {"two wide letters", "\xe6\x97\xa5\xe6\x9c\xac", {">\xe6\x97\xa5\xe6\x9c\xac"}, {">\xe6\x97\xa5"}},
      {"an emoji", "x\xf0\x9f\x98\x80", {">x\xf0\x9f\x98\x80"}, {">x"}},
      {"a surrogate", "\xed\xa0\x80", {">M-mM- M-^@"}, {">M-mM-"}},
      {"past U+10FFFF", "\xf4\x90\x80\x80", {">M-tM-^PM-^@M-^@"}, {">M-tM-^PM-^@"}},
      {"a line separator, which has no width", "\xe2\x80\xa8", {">M-bM-^@M-("}, {">"}},
      {"an overlong form", "\xe0\x80\x80", {">M-`M-^@M-^@"}, {">M-`M-^@"}},
      {"a full first row", a79, {">" + a79}, {">" + a79.substr(1)}},
      {"one over the first row", a79 + "b", {">" + a79, "b"}, {">" + a79}},
      {"the longest line", Repeated("c", 126), {">" + Repeated("c", 79), Repeated("c", 47)},
       {">" + Repeated("c", 79), Repeated("c", 46)}},
      {"a wide letter that goes to the next row", wide39 + "\xe6\x9c\xac", {">" + wide39, "\xe6\x9c\xac"},
       {">" + wide39}},
  };
}

class EchoOfALine : public EchoOnATerminal, public ::testing::WithParamInterface<TypedLine> {};

// Each line is typed into a new game, shown, then erased a character at a
// time and as a whole (Ctrl+A, which erases as Esc does); the screen must
// follow the line every time, the row above the prompt untouched.
TEST_P(EchoOfALine, ErasingTakesOffTheScreenWhatWasShown) {
  const TypedLine& line = GetParam();
  ASSERT_NO_FATAL_FAILURE(Start(80));
  const std::string above = screen_->Rows()[prompt_row_ - 1];
  const auto with_above = [&](std::vector<std::string> rows) {
    rows.insert(rows.begin(), above);
    return rows;
  };
  TypeAndSee(line.typed, with_above(line.shown));
  TypeAndSee(kBackspace, with_above(line.after_backspace));
  TypeAndSee(kCtrlA, with_above({">"}));
}

INSTANTIATE_TEST_SUITE_P(Echo, EchoOfALine, ::testing::ValuesIn(TypedLines()));

// The width is asked again when the window changes: a line that fits in the
// widened window is erased on its row, not as if it had wrapped.
TEST_F(EchoOnATerminal, TheWidthIsAskedAgainAfterAResize) {
  ASSERT_NO_FATAL_FAILURE(Start(80));
  const std::string above = screen_->Rows()[prompt_row_ - 1];
  screen_->Resize(100);
  TypeAndSee(Repeated("d", 90), {above, ">" + Repeated("d", 90)});
  TypeAndSee(kEsc, {above, ">"});
}

}  // namespace
}  // namespace shardkeep
