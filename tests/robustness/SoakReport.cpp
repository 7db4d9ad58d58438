/*
 * Folds the flat, time-ordered list of samples into one history per world and stage, and prints
 * samples, histories and totals as text. The histories point into the report's own sample list
 * instead of copying it, so they hold only while that report lives and its list is neither
 * reallocated nor cleared.
 */
#include "tests/robustness/SoakReport.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace vellura::test {

std::vector<StageHistory> SoakReport::Histories() const {
  std::vector<StageHistory> out;
  const SoakSample* previous = nullptr;
  for (const SoakSample& s : samples) {
    auto h = std::find_if(out.begin(), out.end(),
                          [&](const StageHistory& e) { return e.world == s.world && e.stage == s.stage; });
    // The insertion may move the vector's storage, so the iterator is taken anew from its result.
    if (h == out.end()) h = out.insert(out.end(), StageHistory{s.world, s.kind, s.stage, {}, {}});
    // Only an unbroken run of one stage counts as a single pass: stages 4, 4, 5, 4 in one world
    // give stage 4 two passes, starting at the first and the fourth sample. A new history never
    // matches the previous sample, so it gets a pass before front() is read.
    const bool same_pass = previous != nullptr && previous->world == s.world && previous->stage == s.stage;
    if (!same_pass) h->passes.push_back(&s);
    const SoakSample& first = *h->passes.front();
    // Fewer counts as a change just as more does, and retries within a pass are compared too.
    if (s.objects != first.objects || s.handles != first.handles || s.routines != first.routines) {
      std::ostringstream note;
      note << "frame " << s.frame << ": " << s.objects << " objects, " << s.handles << " handles, " << s.routines
           << " routines; first " << first.objects << ", " << first.handles << ", " << first.routines;
      h->changed.push_back(note.str());
    }
    previous = &s;
  }
  return out;
}

std::string SoakReport::Table() const {
  std::ostringstream out;
  char line[160];
  out << "world kind       stage    frame  objects  handles  routines  resident_KiB  heap_KiB  records\n";
  for (const SoakSample& s : samples) {
    std::snprintf(line, sizeof line, "%5d %-10s %5d %8lld %8zu %8zu %9zu %13zu %9zu  %s\n", s.world, s.kind.c_str(),
                  s.stage, static_cast<long long>(s.frame), s.objects, s.handles, s.routines, s.resident / 1024,
                  s.heap / 1024, s.records_full ? "full" : "filling");
    out << line;
  }
  out << "\nworld kind       stage  passes  objects  heap_KiB by pass\n";
  for (const StageHistory& h : Histories()) {
    std::snprintf(line, sizeof line, "%5d %-10s %5d %7zu %8zu ", h.world, h.kind.c_str(), h.stage, h.passes.size(),
                  h.passes.front()->objects);
    out << line;
    for (const SoakSample* p : h.passes) out << ' ' << p->heap / 1024;
    out << '\n';
  }
  out << "heap once each world was gone (KiB):";
  for (const WorldEnd& w : world_ends) out << ' ' << w.heap / 1024;
  out << "\nplayed:";
  for (const auto& [what, n] : played) out << "  " << what << ' ' << n;
  std::snprintf(line, sizeof line, "\nframes %lld in %.1f s, peak resident %.1f MiB, %zu error lines\n",
                static_cast<long long>(frames), seconds, static_cast<double>(peak_resident) / (1024.0 * 1024.0),
                errors.size());
  out << line;
  return out.str();
}

}  // namespace vellura::test
