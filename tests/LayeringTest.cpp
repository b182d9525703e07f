// The shape of the component layer, read from its sources: no two of its units include each other
// by any path, and no backend reaches past the seam into the components themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// The headers of the layer that a file includes, by name without ".h".
std::set<std::string> LayerIncludes(const fs::path& file, const std::set<std::string>& layer) {
  static const std::regex include(R"(^\s*#\s*include\s+"([^"/]+)\.h")");
  std::set<std::string> found;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (std::regex_search(line, match, include) && layer.contains(match[1].str()))
      found.insert(match[1].str());
  }
  return found;
}

std::set<std::string> LayerUnits() {
  std::set<std::string> units;
  for (const auto& entry : fs::directory_iterator(DORVANE_UI_DIR))
    if (entry.path().extension() == ".h") units.insert(entry.path().stem().string());
  return units;
}

// A unit is its header and its source together.
std::map<std::string, std::set<std::string>> UnitGraph() {
  const std::set<std::string> units = LayerUnits();
  std::map<std::string, std::set<std::string>> graph;
  for (const auto& entry : fs::directory_iterator(DORVANE_UI_DIR)) {
    const std::string unit = entry.path().stem().string();
    for (const std::string& used : LayerIncludes(entry.path(), units))
      if (used != unit) graph[unit].insert(used);
  }
  return graph;
}

// A path that comes back to where it began, or an empty one.
std::vector<std::string> FindCycle(const std::map<std::string, std::set<std::string>>& graph) {
  std::map<std::string, int> state;  // 1: on the path, 2: done
  std::vector<std::string> path, cycle;
  std::function<bool(const std::string&)> visit = [&](const std::string& unit) {
    state[unit] = 1;
    path.push_back(unit);
    if (const auto edges = graph.find(unit); edges != graph.end())
      for (const std::string& next : edges->second) {
        if (state[next] == 1) {
          cycle.assign(std::find(path.begin(), path.end(), next), path.end());
          cycle.push_back(next);
          return true;
        }
        if (state[next] == 0 && visit(next)) return true;
      }
    path.pop_back();
    state[unit] = 2;
    return false;
  };
  for (const auto& [unit, edges] : graph)
    if (state[unit] == 0 && visit(unit)) break;
  return cycle;
}

TEST(Layering, NoUnitOfTheLayerDependsOnItselfThroughOthers) {
  const auto graph = UnitGraph();
  ASSERT_TRUE(graph.contains("Forms")) << "the layer's sources were not found";
  std::string shown;
  for (const std::string& unit : FindCycle(graph)) shown += unit + " ";
  EXPECT_EQ(shown, "") << "a circle of includes";
}

TEST(Layering, TheCycleFinderFindsACircle) {
  const std::map<std::string, std::set<std::string>> graph = {
      {"A", {"B"}}, {"B", {"C"}}, {"C", {"A"}}, {"D", {"A"}}};
  EXPECT_EQ(FindCycle(graph), (std::vector<std::string>{"A", "B", "C", "A"}));
  EXPECT_TRUE(FindCycle({{"A", {"B"}}, {"B", {}}, {"C", {"B"}}}).empty());
}

TEST(Layering, BackendsUseTheSeamAndNotTheComponents) {
  // What the window is written against; a backend is told what to show through Backend.h.
  const std::set<std::string> components = {"Classes", "Controls", "Dialogs",     "ExtCtrls",
                                            "Forms",   "Menus",    "UpdateBatch", "WinApi"};
  std::size_t read = 0;
  for (const auto& entry : fs::recursive_directory_iterator(DORVANE_BACKENDS_DIR)) {
    const auto extension = entry.path().extension();
    if (extension != ".h" && extension != ".cpp") continue;
    ++read;
    for (const std::string& used : LayerIncludes(entry.path(), components))
      ADD_FAILURE() << entry.path() << " includes " << used << ".h";
  }
  EXPECT_GT(read, 0u) << "the backends' sources were not found";
}
}  // namespace
