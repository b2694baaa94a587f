// Routes for the edges of the world's map, worked out where Graphviz would
// wander: straight lines between rooms, and lines between levels that run
// upright in the gaps between the columns of rooms, each with its labels
// placed beside it.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "map_layout.h"

namespace shardkeep::map_routes {

// Edge labels are 9-point Helvetica: about this wide per character, and
// this high per line.
inline constexpr double kCharacterWidth = 5.2;
inline constexpr double kLineHeight = 11;
inline constexpr double kArrowLength = 6;

struct Vector {
  double x = 0, y = 0;
};
inline Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y}; }
inline Vector operator-(Vector a, Vector b) { return {a.x - b.x, a.y - b.y}; }
inline Vector operator*(double k, Vector a) { return {k * a.x, k * a.y}; }
inline Vector At(Point p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }
inline Vector Unit(Vector a) { return (1 / std::hypot(a.x, a.y)) * a; }

inline std::string Coordinates(Vector v) {
  std::ostringstream out;
  out << std::lround(v.x) << "," << std::lround(v.y);
  return out.str();
}

// Breaks each line of a label into lines of about kLabelLine characters at
// blanks, so that it fits between the columns of rooms.
inline constexpr std::size_t kLabelLine = 22;
inline std::string Wrapped(const std::string& text) {
  std::string wrapped;
  std::istringstream lines(text);
  for (std::string given; std::getline(lines, given);) {
    std::string line;
    std::istringstream words(given);
    for (std::string word; words >> word;) {
      if (!line.empty() && line.size() + 1 + word.size() > kLabelLine) {
        wrapped += line + "\n";
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
    }
    wrapped += line + "\n";
  }
  if (!wrapped.empty()) wrapped.pop_back();
  return wrapped;
}

inline Vector LabelSize(const std::string& text) {
  double widest = 0, lines = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    widest = std::max(widest, static_cast<double>(line.size()) * kCharacterWidth);
    ++lines;
  }
  return {widest, lines * kLineHeight};
}

// Whether the line from a to b misses every room's box (with a little room
// to spare) but those of `ends`.
inline bool Clear(Vector a, Vector b, const MapLayout& map, int from, int to) {
  for (const auto& [room, centre] : map.at) {
    if (room == from || room == to) continue;
    for (int step = 0; step <= 100; ++step) {
      const Vector p = a + (step / 100.0) * (b - a);
      if (std::abs(p.x - centre.x) < kBoxWidth / 2.0 + 4 && std::abs(p.y - centre.y) < kBoxHeight / 2.0 + 4) return false;
    }
  }
  return true;
}

// How an edge is drawn when its route is known: the line through `points`
// (the first and last on the rooms' boxes), the direction words beside each
// end, and the label at `label_at`.
inline std::string Route(const std::vector<Vector>& points, bool arrow, Vector label_at) {
  const Vector first = Unit(points[1] - points[0]), last = Unit(points.back() - points[points.size() - 2]);
  std::vector<Vector> line = points;
  if (arrow) line.back() = line.back() - kArrowLength * last;
  std::string pos = arrow ? "e," + Coordinates(points.back()) : "";
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Vector a = line[i], b = line[i + 1];
    for (const Vector p : {a, a + (1.0 / 3) * (b - a), a + (2.0 / 3) * (b - a)}) pos += (pos.empty() ? "" : " ") + Coordinates(p);
  }
  pos += " " + Coordinates(line.back());
  const Vector side_first{-first.y, first.x}, side_last{-last.y, last.x};
  return "pos=\"" + pos + "\", tail_lp=\"" + Coordinates(points[0] + 9 * first + 7 * side_first) + "\", head_lp=\"" +
         Coordinates(points.back() - 9 * last + 7 * side_last) + "\", lp=\"" + Coordinates(label_at) + "\"";
}

// A straight line between two rooms, when it misses the others; its label
// stands to the right of an upright line and below the boxes of a level one.
inline std::optional<std::string> StraightRoute(int from, int to, bool arrow, const std::string& label, const MapLayout& map) {
  const Vector a = At(map.at.at(from)), b = At(map.at.at(to)), d = b - a;
  if (!Clear(a, b, map, from, to)) return std::nullopt;
  // The line leaves each box where it crosses the box's edge.
  const double inside = std::min(d.x == 0 ? 1.0 : kBoxWidth / 2.0 / std::abs(d.x), d.y == 0 ? 1.0 : kBoxHeight / 2.0 / std::abs(d.y));
  const Vector size = LabelSize(label), middle = 0.5 * (a + b);
  const Vector label_at = d.y == 0 ? Vector{middle.x, middle.y - kBoxHeight / 2.0 - 4 - size.y / 2}
                                   : Vector{middle.x + 6 + size.x / 2, middle.y};
  return Route({a + inside * d, b - inside * d}, arrow, label_at);
}

// A line between rooms on different rows that runs upright in the gap
// beside the first room's column (the nearest gap whose line misses every
// other box) to the gap between the rows beside the second room, with its
// label beside it near the first room.
inline std::optional<std::string> CorridorRoute(int from, int to, bool arrow, const std::string& label, const MapLayout& map) {
  const Vector a = At(map.at.at(from)), b = At(map.at.at(to));
  const double toward = b.y > a.y ? 1 : -1;
  if (std::abs(b.y - a.y) < 2 * kHalfCellHeight) return std::nullopt;
  for (int gap : {1, -1, 3, -3, 5, -5}) {
    const double side = gap > 0 ? 1 : -1, x = a.x + gap * kHalfCellWidth;
    const double side_at_b = x >= b.x ? 1 : -1;
    std::vector<Vector> points{{a.x + side * kBoxWidth * 0.3, a.y + toward * kBoxHeight / 2.0},
                               {x, a.y + toward * kHalfCellHeight},
                               {x, b.y - toward * kHalfCellHeight}};
    // Far from the second room's column, the line runs across in the gap
    // between the rows before it turns in.
    if (std::abs(x - b.x) > kHalfCellWidth) points.push_back({b.x + side_at_b * kHalfCellWidth, b.y - toward * kHalfCellHeight});
    points.push_back({b.x + side_at_b * kBoxWidth * 0.3, b.y - toward * kBoxHeight / 2.0});
    bool clear = true;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) clear = clear && Clear(points[i], points[i + 1], map, from, to);
    if (!clear) continue;
    const Vector size = LabelSize(label);
    return Route(points, arrow, {x + side * (6 + size.x / 2), a.y + toward * (kHalfCellHeight + size.y / 2 + 4)});
  }
  return std::nullopt;
}

// How an edge is drawn: straight, or in a corridor, or else routed around the
// rooms by Graphviz.
inline std::string RouteOf(int from, int to, bool arrow, const std::string& label, const MapLayout& map) {
  if (auto route = StraightRoute(from, to, arrow, label, map)) return ", " + *route;
  if (auto route = CorridorRoute(from, to, arrow, label, map)) return ", " + *route;
  return "";
}

}  // namespace shardkeep::map_routes
