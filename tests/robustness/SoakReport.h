#pragma once
// What a soak found: a sample of what the world and the process held at the start
// of every stage, how often each kind of play happened, and every error line or
// step that never came.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vellura::test {

struct SoakSample {
  int world = 0;     // 1, 2, ... in the order the worlds were made
  std::string kind;  // "player", "developer", "recorded" or "replay"
  int stage = -1;
  int64_t frame = 0;          // frames of the whole soak so far
  size_t objects = 0;         // World::LiveObjectCount()
  size_t handles = 0;         // live entries of the world's handle table
  size_t routines = 0;        // waiting routines
  size_t resident = 0;        // bytes, /proc/self/statm
  size_t heap = 0;            // bytes in use
  bool records_full = false;  // the game's bounded records are at their limits
};

// One stage of one world over the run. A pass begins each time the stage comes
// back after others were played; a retry of the stage belongs to the same pass.
struct StageHistory {
  int world = 0;
  std::string kind;
  int stage = -1;
  std::vector<const SoakSample*> passes;  // the first sample of each pass
  std::vector<std::string> changed;       // a count that differs from the first sample, with where
};

struct SoakReport {
  int64_t frames = 0;
  double seconds = 0;
  size_t peak_resident = 0;  // of the whole process, soak or not
  std::vector<SoakSample> samples;
  // Heap in use once each world is gone, in order; nothing of a world may stay.
  struct WorldEnd {
    int world;
    std::string kind;
    size_t heap;
  };
  std::vector<WorldEnd> world_ends;
  // How often each kind of play happened: "cleared", "crashed", "ran out of line",
  // "failure screen tapped", "restarted", "developer games", "menu key", "replays".
  std::map<std::string, int> played;
  std::vector<std::string> errors;  // every error line, with its world and frame
  std::vector<std::string> stuck;   // a step that never came, with where

  // Every stage of every world, in the order first played.
  std::vector<StageHistory> Histories() const;
  // One line a stage sample, one a stage's history, then the totals.
  std::string Table() const;
};

}  // namespace vellura::test
