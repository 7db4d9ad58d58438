/*
 * Writes a snapshot of the played stage as JSON. AddTo finds the stage view, takes its main
 * camera, builds one ScreenRects from it and hands both to a helper for each list. The helpers
 * read the controllers' records and the live objects at the moment of the call, so nothing is kept
 * between calls. Without a camera, world positions are still reported, while pixel places and
 * rectangles become null and the buildings list stays empty.
 */
#include "game/stage/StageState.h"

#include <optional>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "game/gameplay/CameraControll.h"
#include "game/gameplay/CharacterAction.h"
#include "game/gameplay/CharacterControll.h"
#include "game/gameplay/HelicopterAction.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/gameplay/MovingHazard.h"
#include "game/stage/GameView.h"
#include "game/stage/ScreenRects.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"

namespace vellura {
namespace {

using Json = nlohmann::json;

Json ToJson(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }

// Null without a camera, so callers pass theirs on unchecked. The projected point's z is dropped.
Json Pixels(const Ref<Camera>& camera, const Vector3& world) {
  if (!camera) return nullptr;
  const Vector3 p = camera->WorldToScreenPoint(world);
  return Json::array({p.x, p.y});
}

// Where the helicopter's body is drawn: the place a press selects it.
Json BodyPixels(const HelicopterAction* heli, const Ref<Camera>& camera) {
  const Ref<GameObject> body = heli != nullptr ? heli->DrawnBody() : nullptr;
  return body ? Pixels(camera, body->transform().position()) : Json(nullptr);
}

// Where a waiting person's figure is drawn, above the ground it stands on; null
// once picked up, when its animations carry it off at their own pace.
Json FigurePixels(const CharacterAction* person, const Ref<Camera>& camera) {
  if (person == nullptr || person->IsRescue()) return nullptr;
  const Ref<GameObject> figure = person->gameObject().Find("Model/Body");
  return figure ? Pixels(camera, figure->transform().position()) : Json(nullptr);
}

// Takes pointers so that a missing ScreenRects or an object that is gone gives a null rectangle
// instead of being dereferenced.
Json RectOf(const ScreenRects* rects, const GameObject* object) {
  return rects != nullptr && object != nullptr ? rects->OfCollider(*object) : Json(nullptr);
}

Json Helicopters(const GameView& view, const Ref<Camera>& camera, const ScreenRects* rects) {
  Json out = Json::array();
  // Walks the records rather than the objects, so a helicopter that is gone keeps its entry: its
  // routine reads "Destroyed" and its waiting place still comes from the record.
  for (const HelicopterInfo* info : *view.GetHelicopter()->GetHelicopters()) {
    const HelicopterAction* heli = info->action_.get();
    // The line's points are counted as the children of this parent; without a helicopter or a
    // parent the count is 0.
    const Ref<GameObject> line = heli != nullptr ? heli->GetLineParent() : nullptr;
    // "failed" compares record addresses, so it marks the very helicopter that failed even when
    // another has the same colour.
    out.push_back({{"color", info->type},
                   {"position", heli != nullptr ? ToJson(heli->transform().position()) : Json(nullptr)},
                   {"waiting_screen", Pixels(camera, info->start_pos_)},
                   {"body_screen", BodyPixels(heli, camera)},
                   {"routine", heli != nullptr ? heli->RoutineName() : "Destroyed"},
                   {"line_points", line ? line->childCount() : 0},
                   {"failed", view.GetHelicopter()->FailedHelicopter() == info},
                   {"rect", RectOf(rects, heli != nullptr ? &heli->gameObject() : nullptr)}});
  }
  return out;
}

Json People(const GameView& view, const Ref<Camera>& camera, const ScreenRects* rects) {
  Json out = Json::array();
  for (const CharacterInfo* info : *view.GetCharacter()->GetCharacters()) {
    const CharacterAction* person = info->action_.get();
    // A person whose object is gone is reported at the record's start position, so "position" is
    // filled in either way; it then counts as neither rescued nor a target.
    const Vector3 position = person != nullptr ? person->transform().position() : info->start_pos_;
    out.push_back(
        {{"color", info->type},
         {"position", ToJson(position)},
         {"screen", Pixels(camera, position)},
         {"body_screen", FigurePixels(person, camera)},
         {"rescued", person != nullptr && person->IsRescue()},
         {"target", person != nullptr && person->IsTarget()},
         {"rect", RectOf(rects, person != nullptr ? &person->gameObject() : nullptr)},
         {"label", rects != nullptr && person != nullptr ? rects->OfLabels(person->gameObject()) : Json(nullptr)}});
  }
  return out;
}

// The built stage's scenery, one entry per collider.
Json Buildings(const GameView& view, const ScreenRects* rects) {
  const StageBuilder& builder = *view.GetStage()->GetBuilder();
  const size_t stage = static_cast<size_t>(view.built_stage_);
  // A negative built_stage_ means no stage: -1 cast to size_t would be the largest index. The
  // tests run left to right, so the list is indexed only once the number is known to fit, and a
  // slot without an object also gives an empty list.
  if (rects == nullptr || view.built_stage_ < 0 || stage >= builder.stage_objects_.size() ||
      !builder.stage_objects_[stage])
    return Json::array();
  return rects->OfScenery(*builder.stage_objects_[stage]);
}

// Each moving hazard where it stands now: its place in its cycle and all its
// colliders together on screen.
Json Hazards(const GameView& view, const ScreenRects* rects) {
  Json out = Json::array();
  const Ref<GameObject> clones = view.GetStage()->GetBuilder()->clones_;
  if (!clones) return out;
  // "Clones" holds the waiting buildings too; searching by component picks out the hazards alone.
  for (const Ref<MovingHazard>& hazard : clones->GetComponentsInChildren<MovingHazard>())
    out.push_back({{"kind", hazard->Info().kind_},
                   {"elapsed", hazard->Elapsed()},
                   {"phase", hazard->Phase()},
                   {"extent", hazard->Extent()},
                   {"position", ToJson(hazard->transform().position())},
                   {"rect", rects != nullptr ? rects->OfColliders(hazard->gameObject()) : Json(nullptr)}});
  return out;
}

}  // namespace

Ref<GameView> StageState::FindView(World& world) { return world.FindObjectOfType<GameView>(true); }

void StageState::AddTo(World& world, nlohmann::json& dump) {
  const Ref<GameView> view = FindView(world);
  // Leaves before any controller is asked for, since the code below dereferences them unchecked.
  // The lists become empty arrays rather than null, so a script can loop over them either way.
  if (!view || !view->isinit_) {
    dump["stage"] = nullptr;
    dump["helicopters"] = Json::array();
    dump["people"] = Json::array();
    dump["buildings"] = Json::array();
    dump["hazards"] = Json::array();
    dump["landing"] = nullptr;
    dump["fail_reason"] = nullptr;
    return;
  }
  const Ref<Camera> camera = view->GetCamera()->GetMainCamera();
  // Stages count from 0, so 0 is a built stage and only a negative number is reported as null.
  dump["stage"] = view->built_stage_ >= 0 ? Json(view->built_stage_) : Json(nullptr);
  RenderScene* scene = world.TryGet<RenderScene>();
  // Optional because ScreenRects needs a camera to exist. It lives until AddTo returns, which
  // keeps the pointer `r` valid for each helper below; the font is null when the world has no
  // RenderScene.
  std::optional<ScreenRects> rects;
  if (camera) rects.emplace(*camera, scene != nullptr ? scene->DefaultFont() : nullptr);
  const ScreenRects* r = rects ? &*rects : nullptr;
  dump["helicopters"] = Helicopters(*view, camera, r);
  dump["people"] = People(*view, camera, r);
  dump["buildings"] = Buildings(*view, r);
  dump["hazards"] = Hazards(*view, r);
  const Ref<GameObject> landing = view->GetStage()->GetUnionPoint();
  dump["landing"] = RectOf(r, landing.get());
  // An empty text means no fault and is written as null, so a script tests for null instead of
  // comparing strings.
  dump["stage_error"] = view->stage_fault_.empty() ? Json(nullptr) : Json(view->stage_fault_);
  const std::string& reason = view->GetHelicopter()->FailReason();
  dump["fail_reason"] = reason.empty() ? Json(nullptr) : Json(reason);
}

}  // namespace vellura
