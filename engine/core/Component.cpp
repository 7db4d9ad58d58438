/*
 * Links a component to its object, and through that object to the world, its log, its handle table
 * and its routines. A component stores only a type number and an owner pointer, so these calls
 * need it to be attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace vellura {

const ComponentType& Component::type() const { return *ComponentRegistry::TypeAt(type_); }

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
Log& Component::log() const { return owner_->world().log(); }
HandleTable* Component::handleTable() const { return &owner_->world().handles(); }

ObjectId Component::id() const {
  // A destroyed component gets the empty id and no new entry in the handle table.
  if (destroyed_) return {};
  has_id_ = true;
  return handleTable()->IdOf(const_cast<Component*>(this));
}

void Component::ReleaseId() {
  if (!has_id_) return;
  handleTable()->Release(this);
  has_id_ = false;
}

// On an inactive object, enabling only sets the flag. The flag changes before the world is called,
// so handlers run from there see the new value.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
  if (enabled) {
    if (owner_->activeInHierarchy()) world().EnableComponent(*this);
  } else {
    world().DisableComponent(*this);
  }
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

RoutineId Component::StartRoutine(double seconds, std::function<void()> body) {
  if (!owner_->activeInHierarchy()) throw EngineError("cannot start a routine on inactive '" + owner_->Path() + "'");
  const Ticks due = world().time().NowTicks() + SecondsToTicks(seconds);
  return world().routines().StartWait(*this, due, std::move(body));
}

RoutineId Component::StartRoutine(std::function<bool()> step) {
  if (!owner_->activeInHierarchy()) throw EngineError("cannot start a routine on inactive '" + owner_->Path() + "'");
  // The first step runs before anything is registered: if it returns true or throws, no routine is
  // left waiting, and 0 stands for none.
  if (step()) return 0;  // finished in its first step
  return world().routines().StartPolled(*this, std::move(step));
}

void Component::StopRoutine(RoutineId id) { world().routines().Stop(id); }
void Component::StopAllRoutines() { world().routines().StopAllOf(*this); }

std::string Component::DebugName() const {
  // Before attachment type_ is 0, for which TypeAt gives null; the name then reads "?".
  const ComponentType* type = ComponentRegistry::TypeAt(type_);
  return owner_->Path() + " (" + (type != nullptr ? type->name : std::string("?")) + ")";
}

}  // namespace vellura
