// draw_map: draws the rooms of the world and their exits as a Graphviz graph
// (DOT on standard output), read from the data files with the game's own
// readers. Rooms are grouped by level and laid out on a compass grid, north
// up (map_layout.h). Each exit is an edge with its direction word at the
// room it leaves; an exit and the exit straight back are one edge. The exits
// that puzzles open are dashed and say what opens them; the doors that
// carry the player off are dotted. Every position is in the graph, and so
// is the route of each straight edge; Graphviz routes the rest around the
// rooms when drawn with `neato -n2`.
//
// Usage: draw_map [data directory]   (default: the current directory)
#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "load_world.h"
#include "map_layout.h"
#include "state/verbs.h"
#include "puzzle_exits.h"
#include "state/game_state.h"

namespace {

using namespace shardkeep;

constexpr const char* kLevelNames[kLevelCount] = {"Upper floor", "Ground floor", "Dungeon"};
constexpr const char* kLevelColours[kLevelCount] = {"#eef4fb", "#f6f3ea", "#e2e2e2"};
constexpr const char* kPuzzleColour = "#b03a2e";
constexpr const char* kDoorColour = "#1f5f8b";

// Edge labels are 9-point Helvetica: about this wide per character, and
// this high per line.
constexpr double kCharacterWidth = 5.2;
constexpr double kLineHeight = 11;
constexpr double kArrowLength = 6;

int Opposite(int direction) { return direction % 2 == 1 ? direction + 1 : direction - 1; }

const std::string& DirectionWord(int direction) { return Game.Verbs[kNorthVerb - 1 + direction].str(); }

std::string Name(int object) { return Game.Objects[object].Name.str(); }

const PuzzleExit* PuzzleAt(int room, int direction) {
  for (const PuzzleExit& exit : kPuzzleExits) {
    if (exit.room == room && exit.direction == direction) return &exit;
  }
  return nullptr;
}

std::string StepText(const PuzzleStep& step) {
  std::string text = Game.Verbs[step.verb].str() + " " + Name(step.object);
  if (step.second != 0) text += std::string(" ") + step.joiner + " " + Name(step.second);
  return text;
}

// "N: OPEN IRON DOOR with GRAY KEY", and the note on a line of its own.
std::string HowItOpens(const PuzzleExit& exit) {
  std::string text = DirectionWord(exit.direction) + ": " + StepText(exit.first);
  if (exit.then.verb != 0) text += ", " + StepText(exit.then);
  if (*exit.note != '\0') text += std::string("\n") + exit.note;
  return text;
}

// A DOT string: quotes and backslashes escaped, line ends as "\n".
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '\n') {
      quoted += "\\n";
      continue;
    }
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string Html(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '&') escaped += "&amp;";
    else if (c == '<') escaped += "&lt;";
    else if (c == '>') escaped += "&gt;";
    else escaped += c;
  }
  return escaped;
}

// An exit, with the exit straight back when there is one (back = 0 if not).
struct Edge {
  int from, direction, to, back;
  std::vector<const PuzzleExit*> puzzles;  // the sides that a puzzle opens
};

std::vector<Edge> EdgesOf(const Exits& exits) {
  std::vector<Edge> edges;
  std::array<std::array<bool, kDirectionCount + 1>, kRoomCount + 1> drawn{};
  for (int room = 1; room <= kRoomCount; ++room) {
    for (int direction = kNorth; direction <= kDown; ++direction) {
      const int to = exits[room][direction];
      if (to < 1 || to > kRoomCount || drawn[room][direction]) continue;
      drawn[room][direction] = true;
      Edge edge{room, direction, to, 0, {}};
      for (int candidate : {Opposite(direction), kNorth, kSouth, kWest, kEast, kUp, kDown}) {
        if (edge.back == 0 && exits[to][candidate] == room && !drawn[to][candidate]) edge.back = candidate;
      }
      if (edge.back != 0) drawn[to][edge.back] = true;
      for (const PuzzleExit* puzzle : {PuzzleAt(room, direction), edge.back != 0 ? PuzzleAt(to, edge.back) : nullptr}) {
        if (puzzle != nullptr) edge.puzzles.push_back(puzzle);
      }
      edges.push_back(edge);
    }
  }
  return edges;
}

// The exits that puzzles open between levels: their labels stand beside
// their rooms as notes, since the edge itself runs far.
std::vector<const PuzzleExit*> NotedPuzzles(const std::vector<Edge>& edges, const Levels& levels) {
  std::vector<const PuzzleExit*> noted;
  for (const Edge& edge : edges) {
    if (levels[edge.from] != levels[edge.to]) noted.insert(noted.end(), edge.puzzles.begin(), edge.puzzles.end());
  }
  return noted;
}

struct Vector {
  double x = 0, y = 0;
};
Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y}; }
Vector operator*(double k, Vector a) { return {k * a.x, k * a.y}; }
Vector At(Point p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

std::string Text(Vector v) {
  std::ostringstream out;
  out << std::lround(v.x) << "," << std::lround(v.y);
  return out.str();
}

Vector LabelSize(const std::string& text) {
  double widest = 0, lines = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    widest = std::max(widest, static_cast<double>(line.size()) * kCharacterWidth);
    ++lines;
  }
  return {widest, lines * kLineHeight};
}

// Whether the straight line between two boxes' centres misses every other
// box (with a little room to spare).
bool ClearLine(Point a, Point b, const MapLayout& map) {
  for (const auto& [box, centre] : map.at) {
    if ((centre.x == a.x && centre.y == a.y) || (centre.x == b.x && centre.y == b.y)) continue;
    for (int step = 0; step <= 100; ++step) {
      const double x = a.x + (b.x - a.x) * step / 100.0, y = a.y + (b.y - a.y) * step / 100.0;
      if (std::abs(x - centre.x) < kBoxWidth / 2.0 + 4 && std::abs(y - centre.y) < kBoxHeight / 2.0 + 4) return false;
    }
  }
  return true;
}

// The route of a straight edge and where its labels stand: the direction
// words beside each end, the label to the right of an upright line and
// below the boxes of a level one.
std::string StraightRoute(Point a, Point b, bool arrow, const std::string& label) {
  const Vector from = At(a), to = At(b);
  const Vector d{to.x - from.x, to.y - from.y};
  const double length = std::hypot(d.x, d.y);
  const Vector u = (1 / length) * d, normal{-u.y, u.x};
  // The line leaves each box where it crosses the box's edge.
  const double inside = std::min(d.x == 0 ? 1.0 : kBoxWidth / 2.0 / std::abs(d.x), d.y == 0 ? 1.0 : kBoxHeight / 2.0 / std::abs(d.y));
  const Vector start = from + inside * d, end = to + (-inside) * d;
  const Vector last = arrow ? end + (-kArrowLength) * u : end;
  const Vector third = start + (1.0 / 3) * Vector{last.x - start.x, last.y - start.y};
  const Vector two_thirds = start + (2.0 / 3) * Vector{last.x - start.x, last.y - start.y};
  std::string route = "pos=\"" + (arrow ? "e," + Text(end) + " " : "") + Text(start) + " " + Text(third) + " " +
                      Text(two_thirds) + " " + Text(last) + "\", tail_lp=\"" + Text(start + 9 * u + 7 * normal) +
                      "\", head_lp=\"" + Text(end + (-9) * u + 7 * normal) + "\"";
  if (!label.empty()) {
    const Vector size = LabelSize(label), middle = 0.5 * (from + to);
    const Vector spot = d.y == 0 ? Vector{middle.x, middle.y - kBoxHeight / 2.0 - 4 - size.y / 2}
                                 : Vector{middle.x + 6 + size.x / 2, middle.y};
    route += ", lp=\"" + Text(spot) + "\"";
  }
  return route;
}

void PrintRooms(const MapLayout& map) {
  for (int level = 0; level < kLevelCount; ++level) {
    const Frame& frame = map.frames[level];
    if (frame.boxes.empty()) continue;
    std::cout << "  subgraph cluster_" << level << " {\n"
              << "    label=" << Quoted(kLevelNames[level]) << "; bb=\"" << frame.left << "," << frame.bottom << ","
              << frame.right << "," << frame.top << "\"; fillcolor=" << Quoted(kLevelColours[level]) << ";\n";
    for (int room : frame.boxes) {
      if (room >= kFirstNote) continue;
      const bool start = room == Game.CurrentRoom;
      const Point at = map.at.at(room);
      std::cout << "    r" << room << " [pos=\"" << at.x << "," << at.y << "\", label=<" << Html(Game.Rooms[room].Title.str())
                << "<BR/><FONT POINT-SIZE=\"9\" COLOR=\"#666666\">" << room << (start ? " &middot; start" : "")
                << "</FONT>>" << (start ? ", penwidth=2.5" : "") << "];\n";
    }
    std::cout << "  }\n";
  }
}

void PrintNotes(const std::vector<const PuzzleExit*>& noted, const MapLayout& map) {
  for (std::size_t i = 0; i < noted.size(); ++i) {
    const Point at = map.at.at(kFirstNote + static_cast<int>(i));
    std::cout << "  note" << i + 1 << " [shape=plaintext, style=\"\", fixedsize=false, fontsize=9, fontcolor=\"" << kPuzzleColour
              << "\", pos=\"" << at.x << "," << at.y << "\", label=" << Quoted(HowItOpens(*noted[i])) << "];\n";
  }
}

void PrintExits(const std::vector<Edge>& edges, const Levels& levels, const MapLayout& map) {
  for (const Edge& edge : edges) {
    std::string label;
    if (levels[edge.from] == levels[edge.to]) {
      for (const PuzzleExit* puzzle : edge.puzzles) label += (label.empty() ? "" : "\n") + HowItOpens(*puzzle);
    }
    std::cout << "  r" << edge.from << " -> r" << edge.to << " [taillabel=" << Quoted(DirectionWord(edge.direction));
    if (edge.back != 0) std::cout << ", headlabel=" << Quoted(DirectionWord(edge.back)) << ", dir=none";
    if (!edge.puzzles.empty()) std::cout << ", style=dashed, color=\"" << kPuzzleColour << "\", fontcolor=\"" << kPuzzleColour << "\"";
    if (!label.empty()) std::cout << ", label=" << Quoted(label);
    const Point from = map.at.at(edge.from), to = map.at.at(edge.to);
    if (levels[edge.from] == levels[edge.to] && ClearLine(from, to, map)) {
      std::cout << ", " << StraightRoute(from, to, edge.back == 0, label);
    }
    std::cout << "];\n";
  }
}

// The doors that carry the player off, and the maze's way out.
void PrintOtherWays() {
  for (const CarryingDoor& door : kCarryingDoors) {
    const int room = Game.Objects[door.door].Location;
    if (room < 1 || room > kRoomCount) continue;
    std::cout << "  r" << room << " -> r" << door.destination << " [style=dotted, color=\"" << kDoorColour
              << "\", fontcolor=\"" << kDoorColour << "\", label="
              << Quoted(Game.Verbs[kOpenVerb].str() + " " + Name(door.door)) << "];\n";
  }
  std::cout << "  r" << kMazeRoom << " -> r" << kMazeExitRoom << " [label=\"way out: row " << kMazeExitRow << ", column "
            << kMazeExitColumn << "\"];\n";
}

void PrintMap() {
  const Exits exits = AllExits();
  const Levels levels = LevelsOf(exits);
  const std::vector<Edge> edges = EdgesOf(exits);
  const std::vector<const PuzzleExit*> noted = NotedPuzzles(edges, levels);
  std::vector<Note> notes;
  for (const PuzzleExit* puzzle : noted) notes.push_back({puzzle->room, puzzle->direction});
  const MapLayout map = LayOut(exits, levels, notes);
  std::cout << "// The rooms of Shardkeep and their exits, drawn by tools/draw_map from data/.\n"
            << "// Render with: neato -n2 -Tsvg (tools/redraw_map.sh redraws every picture).\n"
            << "digraph shardkeep {\n"
            << "  graph [bb=\"0,0," << map.width << "," << map.height << "\", splines=true, fontname=\"Helvetica\","
            << " fontsize=16, style=\"filled,rounded\", color=\"#999999\"];\n"
            << "  node [shape=box, style=\"rounded,filled\", fillcolor=white, fontname=\"Helvetica\", fontsize=12,"
            << " width=" << kBoxWidth / 72.0 << ", height=" << kBoxHeight / 72.0 << ", fixedsize=true];\n"
            << "  edge [fontname=\"Helvetica\", fontsize=9, labelfontsize=9, labelfontcolor=\"#555555\", arrowsize="
            << kArrowLength / 10 << "];\n";
  PrintRooms(map);
  PrintNotes(noted, map);
  PrintExits(edges, levels, map);
  PrintOtherWays();
  std::cout << "}\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (!LoadWorld(argc > 1 ? argv[1] : nullptr, "draw_map")) return 1;
  PrintMap();
  return 0;
}
