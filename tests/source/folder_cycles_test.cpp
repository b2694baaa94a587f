// The folders of src/ form layers: no chain of includes between folders may
// lead back to where it started.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace shardkeep {
namespace {

using FolderGraph = std::map<std::string, std::set<std::string>>;

// Which other folders each folder of the tree includes from, read from its
// `#include "folder/file.h"` lines. A folder is named by its path below the
// root ("console", "platform/posix", "frontends/browser").
FolderGraph ReadIncludes(const std::filesystem::path& source_root) {
  FolderGraph graph;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(source_root)) {
    if (!entry.is_regular_file()) continue;
    const std::string folder = entry.path().parent_path().lexically_relative(source_root).generic_string();
    graph[folder];
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      const std::string prefix = "#include \"";
      if (!line.starts_with(prefix)) continue;
      const std::size_t end = line.find('"', prefix.size());
      const std::size_t slash = line.rfind('/', end);
      if (end == std::string::npos || slash == std::string::npos || slash < prefix.size()) continue;
      const std::string target = line.substr(prefix.size(), slash - prefix.size());
      if (target != folder) graph[folder].insert(target);
    }
  }
  return graph;
}

// A chain of folders that leads back to its first one ("a", "b", "a"), or
// nothing when the graph has no cycle.
std::vector<std::string> FindCycle(const FolderGraph& graph) {
  std::map<std::string, int> state;  // 0 unseen, 1 on the current path, 2 done
  std::vector<std::string> path;
  std::vector<std::string> cycle;
  auto visit = [&](auto& self, const std::string& folder) -> bool {
    state[folder] = 1;
    path.push_back(folder);
    const auto found = graph.find(folder);
    if (found != graph.end()) {
      for (const std::string& next : found->second) {
        if (state[next] == 1) {
          cycle.assign(std::find(path.begin(), path.end(), next), path.end());
          cycle.push_back(next);
          return true;
        }
        if (state[next] == 0 && self(self, next)) return true;
      }
    }
    path.pop_back();
    state[folder] = 2;
    return false;
  };
  for (const auto& [folder, targets] : graph) {
    if (state[folder] == 0 && visit(visit, folder)) return cycle;
  }
  return {};
}

std::string Joined(const std::vector<std::string>& folders) {
  std::string text;
  for (const std::string& folder : folders) text += (text.empty() ? "" : " -> ") + folder;
  return text;
}

TEST(FolderCycles, TheCycleFinderSeesLongAndShortCyclesAndPassesLayers) {
  const struct {
    FolderGraph graph;
    std::string cycle;
  } cases[] = {
      {{{"a", {"b"}}, {"b", {}}}, ""},
      {{{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}, ""},
      {{{"a", {"b"}}, {"b", {"a"}}}, "a -> b -> a"},
      {{{"a", {"b"}}, {"b", {"c"}}, {"c", {"d"}}, {"d", {"b"}}}, "b -> c -> d -> b"},
  };
  for (const auto& c : cases) EXPECT_EQ(Joined(FindCycle(c.graph)), c.cycle);
}

TEST(FolderCycles, NoIncludeBetweenTheGamesFoldersFormsACycle) {
  const FolderGraph graph = ReadIncludes(std::filesystem::path(SHARDKEEP_SOURCE_DIR) / "src");
  ASSERT_TRUE(graph.contains("parser") && graph.at("control").contains("parser")) << "the tree was not read";
  // The front ends and the Linux terminal are folders of the tree like the others.
  ASSERT_TRUE(graph.at("frontends/terminal").contains("platform/posix"));
  ASSERT_TRUE(graph.at("frontends/browser").contains("control"));
  EXPECT_EQ(Joined(FindCycle(graph)), "");
}

}  // namespace
}  // namespace shardkeep
