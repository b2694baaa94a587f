// draw_map: draws the rooms of the world and their exits as a Graphviz graph
// (DOT on standard output), read from the data files with the game's own
// readers. Rooms are grouped by level and laid out on a compass grid, north
// up (map_layout.h). Each exit is an edge with its direction word at the
// room it leaves; an exit and the exit straight back are one edge. The exits
// that puzzles open are dashed and say what opens them; the doors that
// carry the player off are dotted. Every position is in the graph, and so
// is the route of most edges (map_routes.h); Graphviz routes the rest
// around the rooms when drawn with `neato -n2`.
//
// Usage: draw_map [data directory]   (default: the current directory)
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "load_world.h"
#include "map_layout.h"
#include "map_routes.h"
#include "puzzle_exits.h"
#include "state/game_state.h"
#include "state/verbs.h"

namespace {

using namespace shardkeep;
using map_routes::kArrowLength;
using map_routes::RouteOf;
using map_routes::Wrapped;

constexpr const char* kLevelNames[kLevelCount] = {"Upper floor", "Ground floor", "Dungeon"};
constexpr const char* kLevelColours[kLevelCount] = {"#eef4fb", "#f6f3ea", "#e2e2e2"};
constexpr const char* kPuzzleColour = "#b03a2e";
constexpr const char* kDoorColour = "#1f5f8b";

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
  if (step.times > 1) text += " " + std::to_string(step.times) + " times";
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

void PrintRooms(const MapLayout& map) {
  for (int level = 0; level < kLevelCount; ++level) {
    const Frame& frame = map.frames[level];
    if (frame.boxes.empty()) continue;
    std::cout << "  subgraph cluster_" << level << " {\n"
              << "    label=" << Quoted(kLevelNames[level]) << "; bb=\"" << frame.left << "," << frame.bottom << ","
              << frame.right << "," << frame.top << "\"; fillcolor=" << Quoted(kLevelColours[level]) << ";\n";
    for (int room : frame.boxes) {
      const bool start = room == Game.CurrentRoom;
      const Point at = map.at.at(room);
      std::cout << "    r" << room << " [pos=\"" << at.x << "," << at.y << "\", label=<" << Html(Game.Rooms[room].Title.str())
                << "<BR/><FONT POINT-SIZE=\"9\" COLOR=\"#666666\">" << room << (start ? " &middot; start" : "")
                << "</FONT>>" << (start ? ", penwidth=2.5" : "") << "];\n";
    }
    std::cout << "  }\n";
  }
}

void PrintExits(const std::vector<Edge>& edges, const MapLayout& map) {
  for (const Edge& edge : edges) {
    std::string label;
    for (const PuzzleExit* puzzle : edge.puzzles) label += (label.empty() ? "" : "\n") + Wrapped(HowItOpens(*puzzle));
    std::cout << "  r" << edge.from << " -> r" << edge.to << " [taillabel=" << Quoted(DirectionWord(edge.direction));
    if (edge.back != 0) std::cout << ", headlabel=" << Quoted(DirectionWord(edge.back)) << ", dir=none";
    if (!edge.puzzles.empty()) std::cout << ", style=dashed, color=\"" << kPuzzleColour << "\", fontcolor=\"" << kPuzzleColour << "\"";
    if (!label.empty()) std::cout << ", label=" << Quoted(label);
    std::cout << RouteOf(edge.from, edge.to, edge.back == 0, label, map) << "];\n";
  }
}

// The doors that carry the player off (Graphviz routes these freely: no
// exit, they may run anywhere), and the maze's way out.
void PrintOtherWays(const MapLayout& map) {
  for (const CarryingDoor& door : kCarryingDoors) {
    const int room = Game.Objects[door.door].Location;
    if (room < 1 || room > kRoomCount) continue;
    const std::string label = Game.Verbs[kOpenVerb].str() + " " + Name(door.door);
    std::cout << "  r" << room << " -> r" << door.destination << " [style=dotted, color=\"" << kDoorColour
              << "\", fontcolor=\"" << kDoorColour << "\", label=" << Quoted(label) << "];\n";
  }
  const std::string label = "way out: row " + std::to_string(kMazeExitRow) + ", column " + std::to_string(kMazeExitColumn);
  std::cout << "  r" << kMazeRoom << " -> r" << kMazeExitRoom << " [label=" << Quoted(label)
            << RouteOf(kMazeRoom, kMazeExitRoom, true, label, map) << "];\n";
}

void PrintMap() {
  const Exits exits = AllExits();
  const Levels levels = LevelsOf(exits);
  const std::vector<Edge> edges = EdgesOf(exits);
  const MapLayout map = LayOut(exits, levels);
  std::cout << "// The rooms of Shardkeep and their exits, drawn by tools/world/draw_map from data/.\n"
            << "// Render with: neato -n2 -Tsvg (tools/world/redraw-map.sh redraws every picture).\n"
            << "digraph shardkeep {\n"
            << "  graph [bb=\"0,0," << map.width << "," << map.height << "\", splines=true, fontname=\"Helvetica\","
            << " fontsize=16, style=\"filled,rounded\", color=\"#999999\"];\n"
            << "  node [shape=box, style=\"rounded,filled\", fillcolor=white, fontname=\"Helvetica\", fontsize=12,"
            << " width=" << kBoxWidth / 72.0 << ", height=" << kBoxHeight / 72.0 << ", fixedsize=true];\n"
            << "  edge [fontname=\"Helvetica\", fontsize=9, labelfontsize=9, labelfontcolor=\"#555555\", arrowsize="
            << kArrowLength / 10 << "];\n";
  PrintRooms(map);
  PrintExits(edges, map);
  PrintOtherWays(map);
  std::cout << "}\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (!LoadWorld(argc > 1 ? argv[1] : nullptr, "draw_map")) return 1;
  PrintMap();
  return 0;
}
