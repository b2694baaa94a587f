// play_route: plays a route (the lines a player types) through the whole
// game on the world's data files and prints what the game's own rules make
// of it, so that the walkthrough quotes the game and nothing else:
// - one row per command: the turn, the hour, strength, the food reserve,
//   the candle's turns of light, the score, the load and the room, each as
//   it stands once that command's turn is over;
// - the figures of survival that the guide quotes, each found by playing
//   from the world's start: how long the food lasts and when hunger speaks,
//   from which turn soup is taken, how long it and the lasting food keep
//   the player and how soon a second bowl is taken, how long a match keeps
//   the candle lit, from which turn a bed lets the player sleep and at which
//   turn the player collapses.
// It fails when the route does not win with every point and the king and
// the orb, leaves lines unused, types a command that takes no turn, lets
// the load differ from what is carried, or comes to hunger, fatigue or a
// load heavier than strength on the way.
//
// Usage: play_route DATA_DIRECTORY ROUTE_FILE
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "control/game_loop.h"
#include "platform/run_error.h"
#include "platform/terminal.h"
#include "reals/real6.h"
#include "rules/clock.h"
#include "state/game_state.h"
#include "state/rule_numbers.h"
#include "state/verbs.h"

namespace {

using namespace shardkeep;

// The game as it stands once a command's turn is over.
struct Row {
  std::string command;
  std::string shown;  // what the game showed from the command to the next prompt
  Real6 time;
  Real6 strength;
  Real6 energy;
  int light = 0;
  int score = 0;
  int load = 0;
  int room = 0;
  int carried_weight = 0;
  std::int64_t food_mark = 0;
  std::int64_t clock_mark = 0;
};

struct Play {
  std::vector<Row> rows;
  std::size_t unused_lines = 0;
};

// Thrown by the terminal to leave the game when the lines run out or the
// game is over.
struct EndOfPlay {};

int CarriedWeight() {
  int weight = 0;
  for (int object = 1; object <= kObjectCount; ++object) {
    if (Game.IsCarried(object)) weight += Game.Objects[object].Weight;
  }
  return weight;
}

bool GameOver() { return Game.GameWon || Game.PlayerDead || Game.QuitRequested; }

// A terminal that types the route line by line and notes the game after
// every command: at the command prompt, and once more when the game is over.
class RouteTerminal : public Terminal {
 public:
  RouteTerminal(std::vector<std::string> lines, std::function<void()> setup)
      : lines_(std::move(lines)), setup_(std::move(setup)) {}

  bool IsInteractive() const override { return false; }
  std::size_t Write(std::string_view bytes) override {
    screen_ += bytes;
    return bytes.size();
  }
  std::string_view ClearScreenBytes() const override { return "\f"; }

  int ReadByte(int) override {
    if (typed_ < typing_.size()) return static_cast<unsigned char>(typing_[typed_++]);
    if (started_ && GameOver()) {
      NoteCommand();
      throw EndOfPlay{};
    }
    const bool command_prompt = !screen_.empty() && screen_.back() == '>';
    if (command_prompt) {
      if (started_) NoteCommand();
      if (!started_ && setup_) setup_();
      started_ = true;
    }
    if (!started_) return Type("");  // Enter through the opening text
    if (next_line_ == lines_.size()) throw EndOfPlay{};
    if (command_prompt) {
      command_ = lines_[next_line_];
      shown_from_ = screen_.size();
    }
    return Type(lines_[next_line_++]);
  }

  Play Result() const { return {rows_, lines_.size() - next_line_}; }

 private:
  int Type(const std::string& line) {
    typing_ = line + "\n";
    typed_ = 0;
    return ReadByte(-1);
  }

  void NoteCommand() {
    if (command_.empty()) return;
    rows_.push_back({command_, screen_.substr(shown_from_), Game.Time, Game.Strength, Game.Energy, Game.CandleLife,
                     Game.Score, Game.Load, Game.CurrentRoom, CarriedWeight(), EnergyMark(), ClockMark()});
    command_.clear();
  }

  std::vector<std::string> lines_;
  std::function<void()> setup_;  // changes the start before the first command
  std::size_t next_line_ = 0;
  std::string typing_;
  std::size_t typed_ = 0;
  bool started_ = false;
  std::string screen_;
  std::string command_;
  std::size_t shown_from_ = 0;
  std::vector<Row> rows_;
};

// Plays the lines from the world's start, changed first by `setup` if given.
Play PlayLines(std::vector<std::string> lines, std::function<void()> setup = {}) {
  RouteTerminal terminal(std::move(lines), std::move(setup));
  Console console(terminal);  // a fresh keyboard, line editor and output queue
  UseConsole(&console);
  try {
    RunProgram();
  } catch (const EndOfPlay&) {
  }
  UseConsole(nullptr);
  return terminal.Result();
}

std::vector<std::string> Repeated(const std::string& line, int times) { return std::vector<std::string>(times, line); }

std::vector<std::string> operator+(std::vector<std::string> first, const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

std::string FirstWord(const Text& name) {
  const std::string text(name.view());
  return text.substr(0, text.find(' '));
}

std::string Verb(int verb) { return std::string(Game.Verbs[verb].view()); }

void Carry(int object) {
  if (Game.IsCarried(object)) return;
  Game.Objects[object].Location = kCarried;
  Game.Load += Game.Objects[object].Weight;
}

// Enough food that hunger never speaks while the clock is watched.
void FeedForGood() { Game.Energy = Real6::FromInteger(1000); }

bool Rose(const Real6& before, const Real6& after) { return Compare(after.Widen(), before.Widen()) > 0; }

std::string Hour(const Real6& time) {
  const double hours = ToDouble(time);
  int whole = static_cast<int>(std::floor(hours));
  int minutes = static_cast<int>(std::lround((hours - whole) * 60));
  if (minutes == 60) {
    ++whole;
    minutes = 0;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", whole, minutes);
  return text;
}

void PrintRows(const Play& play) {
  std::printf("turn\thour\tstrength\tfood\tlight\tscore\tload\troom\tcommand\n");
  int turn = 0;
  for (const Row& row : play.rows) {
    std::printf("%d\t%s\t%.1f\t%.2f\t%d\t%d\t%d\t%d\t%s\n", ++turn, Hour(row.time).c_str(), ToDouble(row.strength),
                ToDouble(row.energy), row.light, row.score, row.load, row.room, row.command.c_str());
  }
}

int failures = 0;

void Fail(const std::string& message) {
  std::cerr << "route: " << message << "\n";
  ++failures;
}

// The turn at which the play ended (the last command's).
int LastTurn(const Play& play) { return static_cast<int>(play.rows.size()); }

// Every turn of the route takes a turn and keeps the load what is carried,
// far from hunger, fatigue and a load beyond strength; the route wins.
void CheckRoute(const Play& play, const Real6& start_time) {
  Real6 before = start_time;
  int turn = 0;
  for (const Row& row : play.rows) {
    const std::string at = "turn " + std::to_string(++turn) + " (" + row.command + ")";
    // The command that ends the game has no turn events after it.
    if (row.time == before && turn < LastTurn(play)) Fail(at + " takes no turn");
    before = row.time;
    if (row.load != row.carried_weight && !Game.GameWon) {
      Fail(at + ": the load is " + std::to_string(row.load) + ", the weight carried " +
           std::to_string(row.carried_weight));
    }
    if (row.food_mark <= kHungryMark) Fail(at + " comes to hunger");
    if (row.clock_mark >= kAfternoonMark) Fail(at + " comes to the first mark of fatigue");
    if (CompareReal(row.strength, ExtendedFromInteger(row.load)) < 0) Fail(at + " carries more than strength");
  }
  if (!Game.GameWon || Game.Score != kMaxScore) {
    Fail("the route does not win with " + std::to_string(kMaxScore) + " (score " + std::to_string(Game.Score) + ")");
  }
  if (!Game.IsCarried(kKing) || !Game.IsCarried(kOrb)) Fail("the route does not carry out the king and the orb");
  if (play.unused_lines > 0) Fail(std::to_string(play.unused_lines) + " lines of the route are not used");
}

void PrintFigure(const char* name, const std::vector<int>& values) {
  std::printf("figure %s", name);
  for (int value : values) std::printf(" %d", value);
  std::printf("\n");
}

// The figures of survival, each from plays of the world's start.
// The first turn from `low` to `high` on which `holds` is true, found by
// halving: it must be false before that turn and true from it on, and true
// at `high`.
int FirstTurnWhen(int low, int high, const std::function<bool(int)>& holds) {
  while (low < high) {
    const int middle = (low + high) / 2;
    if (holds(middle)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return high;
}

void PrintSurvival() {
  const std::string look = Verb(kLookVerb);
  const int long_wait = 2000;

  // Waiting from the start: the food runs out, and the turns where the
  // game says more than the room are those where hunger speaks.
  const Play hunger = PlayLines(Repeated(look, long_wait));
  const int food_turns = LastTurn(hunger);
  const std::string& quiet_turn = hunger.rows[0].shown;
  // The turns after `after` and before the last where the game says more
  // than on a quiet turn of waiting.
  const auto warnings = [&](const Play& play, int after) {
    std::vector<int> turns;
    for (int turn = after + 1; turn < LastTurn(play); ++turn) {
      if (play.rows[turn - 1].shown != quiet_turn) turns.push_back(turn);
    }
    return turns;
  };
  PrintFigure("food-turns", {food_turns});
  PrintFigure("hunger-warnings", warnings(hunger, 0));

  // Soup, with the full bowl and the spoon in hand: the first turn at which
  // eating it raises the food reserve (found by halving), and how long the
  // player lives on after it.
  const std::string eat_soup = Verb(kEatVerb) + " SOUP";
  const auto soup_in_hand = [] {
    Carry(kBowl);
    Carry(kSoupSpoon);
    Game.SetFlag(kBowlFull);
  };
  const auto soup_at = [&](int turn, int then_wait) {
    return PlayLines(Repeated(look, turn - 1) + std::vector<std::string>{eat_soup} + Repeated(look, then_wait),
                     soup_in_hand);
  };
  // Taken when the food reserve after that turn is above the one of waiting.
  const auto soup_taken = [&](int turn) {
    const Play soup = soup_at(turn, 0);
    return LastTurn(soup) == turn && Rose(hunger.rows[turn - 1].energy, soup.rows[turn - 1].energy);
  };
  const int soup_from = FirstTurnWhen(1, food_turns, soup_taken);
  PrintFigure("soup-from", {soup_from});
  // The whole hour at which that turn is typed.
  PrintFigure("soup-from-hour", {static_cast<int>(std::floor(ToDouble(hunger.rows[soup_from - 2].time)))});
  // The turn the soup is eaten on counts, as turn 1 counts for the start.
  const int soup_turns = LastTurn(soup_at(soup_from, long_wait)) - soup_from + 1;
  PrintFigure("soup-turns", {soup_turns});

  // A second bowl: hungry in the kitchen with the full bowl and the spoon,
  // the player eats at once, then fills the bowl again and eats; the turns
  // after the first bowl from which the second is taken (found by halving).
  const std::string fill_bowl = Verb(kFillVerb) + " " + FirstWord(Game.Objects[kBowl].Name);
  const auto second_bowl_at = [&](int turn) {
    const Play soup = PlayLines(std::vector<std::string>{eat_soup} + Repeated(look, turn - 3) +
                                    std::vector<std::string>{fill_bowl, eat_soup},
                                [&] {
                                  soup_in_hand();
                                  Game.CurrentRoom = kKitchen;
                                  Game.Energy = Real6::FromInteger(1);
                                });
    return LastTurn(soup) == turn && Rose(soup.rows[turn - 2].energy, soup.rows[turn - 1].energy);
  };
  // The last turn before the first bowl runs out is the latest to try.
  PrintFigure("soup-again-after", {FirstTurnWhen(3, soup_turns, second_bowl_at) - 1});

  // The lasting food: how much longer it keeps the player when eaten at
  // once, and the first turn from which eating it still lets hunger speak
  // later (found by halving).
  const std::string eat_lasting = Verb(kEatVerb) + " " + FirstWord(Game.Objects[kLastingFood].Name);
  const auto lasting_at = [&](int turn) {
    return PlayLines(Repeated(look, turn - 1) + std::vector<std::string>{eat_lasting} + Repeated(look, long_wait),
                     [] { Carry(kLastingFood); });
  };
  PrintFigure("lasting-food-turns", {LastTurn(lasting_at(1)) - food_turns});
  // Eaten before this turn, the lasting food leaves hunger without a word.
  const auto warned_after = [&](int turn) { return !warnings(lasting_at(turn), turn).empty(); };
  PrintFigure("lasting-food-quiet-before", {FirstTurnWhen(1, food_turns, warned_after)});

  // One match: the candle is lit on the first turn and keeps light for the
  // turns after it shown.
  const std::string light_candle = Verb(kLightVerb) + " " + FirstWord(Game.Objects[kCandle].Name);
  const Play candle = PlayLines(std::vector<std::string>{light_candle} + Repeated(look, 100), [] {
    Carry(kCandle);
    Carry(kMatchbook);
  });
  int burnt_out = 0;
  while (burnt_out < LastTurn(candle) && candle.rows[burnt_out].light > 0) ++burnt_out;
  PrintFigure("candle-turns", {burnt_out});

  // Well fed in a bed's room, trying to sleep every turn: the first turn
  // that turns the clock back to the morning.
  const Play sleep = PlayLines(Repeated(Verb(kSleepVerb), long_wait), [] {
    FeedForGood();
    Game.CurrentRoom = kFirstBedRoom;
  });
  int slept = 1;
  while (slept < LastTurn(sleep) && !Rose(sleep.rows[slept].time, sleep.rows[slept - 1].time)) ++slept;
  PrintFigure("sleep-from", {slept + 1});

  // Well fed and never in bed: the player collapses.
  PrintFigure("collapse-turn", {LastTurn(PlayLines(Repeated(look, long_wait), FeedForGood))});
}

std::vector<std::string> ReadLines(const char* path) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "play_route: cannot read " << path << "\n";
    std::exit(2);
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: play_route DATA_DIRECTORY ROUTE_FILE\n";
    return 2;
  }
  const std::vector<std::string> route = ReadLines(argv[2]);
  if (chdir(argv[1]) != 0) {
    std::cerr << "play_route: cannot enter " << argv[1] << "\n";
    return 2;
  }
  try {
    Real6 start_time;
    const Play play = PlayLines(route, [&] { start_time = Game.Time; });
    CheckRoute(play, start_time);
    PrintRows(play);
    PrintSurvival();
  } catch (const RunError& error) {
    std::cerr << "play_route: " << FormatRunError(error) << "\n";
    return 2;
  }
  return failures == 0 ? 0 : 1;
}
