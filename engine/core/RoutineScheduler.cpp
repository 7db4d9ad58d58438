/*
 * Keeps waits and polled steps in one list and runs those that are due. RunDue first collects
 * their ids, then finds each entry anew and calls it through `invoke`. Ending a routine only marks
 * it; Compact erases the marked entries after the pass.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace vellura {

uint64_t RoutineScheduler::StartWait(Component& owner, Ticks due, std::function<void()> body) {
  entries_.push_back({next_id_, &owner, due, std::move(body), nullptr});
  return next_id_++;
}

uint64_t RoutineScheduler::StartPolled(Component& owner, std::function<bool()> step) {
  entries_.push_back({next_id_, &owner, 0, nullptr, std::make_shared<std::function<bool()>>(std::move(step))});
  return next_id_++;
}

void RoutineScheduler::End(Entry& e) { e.ended = true; }

void RoutineScheduler::Stop(uint64_t id) {
  for (Entry& e : entries_)
    if (e.id == id) End(e);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  for (Entry& e : entries_)
    if (e.owner == &owner) End(e);
}

void RoutineScheduler::EndAllOn(GameObject& object) {
  // An ended entry stays listed until Compact, perhaps longer than its owner lives, so the flag is
  // tested before the owner is followed.
  for (Entry& e : entries_)
    if (!e.ended && &e.owner->gameObject() == &object) End(e);
}

void RoutineScheduler::RunDue(Ticks now, const std::function<void(Component&, const std::function<void()>&)>& invoke) {
  // Polled routines first, then waits in due order; ids are start order, which breaks ties.
  std::vector<std::pair<Ticks, uint64_t>> due;
  for (const Entry& e : entries_)
    if (!e.ended && (e.step || e.due <= now)) due.emplace_back(e.step ? Ticks{-1} : e.due, e.id);
  std::sort(due.begin(), due.end());
  for (const auto& entry : due) {
    const uint64_t id = entry.second;
    // Looked up each time: a routine run before may have started others.
    auto it = Find(id);
    if (it == entries_.end() || it->ended) continue;  // hidden or stopped by an earlier one
    Component& owner = *it->owner;
    if (it->step) {
      const std::shared_ptr<std::function<bool()>> step = it->step;
      // Stays true when `invoke` swallows an exception from the step, so a step that throws is not
      // polled again.
      bool done = true;
      invoke(owner, [&] { done = (*step)(); });
      it = Find(id);
      if (done && it != entries_.end()) End(*it);
    } else {
      // Moved to a local because the body may start routines, which can reallocate entries_ under
      // it. Marking the entry ended before the call keeps it from being run again.
      std::function<void()> body = std::move(it->body);
      End(*it);
      invoke(owner, body);
    }
  }
  Compact();
}

std::vector<RoutineScheduler::Entry>::iterator RoutineScheduler::Find(uint64_t id) {
  return std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const Entry& e) { return e.ended; });
}

}  // namespace vellura
