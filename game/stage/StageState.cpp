#include "game/stage/StageState.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/gameplay/CameraControll.h"
#include "game/gameplay/CharacterAction.h"
#include "game/gameplay/CharacterControll.h"
#include "game/gameplay/HelicopterAction.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"

namespace vellura {
namespace {

using Json = nlohmann::json;

Json ToJson(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }

Json Pixels(const Ref<Camera>& camera, const Vector3& world) {
  if (!camera) return nullptr;
  const Vector3 p = camera->WorldToScreenPoint(world);
  return Json::array({p.x, p.y});
}

Json Helicopters(const GameView& view, const Ref<Camera>& camera) {
  Json out = Json::array();
  for (const HelicopterInfo* info : *view.GetHelicopter()->GetHelicopters()) {
    const HelicopterAction* heli = info->action_.get();
    const Ref<GameObject> line = heli != nullptr ? heli->GetLineParent() : nullptr;
    out.push_back({{"color", info->type},
                   {"position", heli != nullptr ? ToJson(heli->transform().position()) : Json(nullptr)},
                   {"waiting_screen", Pixels(camera, info->start_pos_)},
                   {"routine", heli != nullptr ? heli->RoutineName() : "Destroyed"},
                   {"line_points", line ? line->childCount() : 0}});
  }
  return out;
}

Json People(const GameView& view, const Ref<Camera>& camera) {
  Json out = Json::array();
  for (const CharacterInfo* info : *view.GetCharacter()->GetCharacters()) {
    const CharacterAction* person = info->action_.get();
    const Vector3 position = person != nullptr ? person->transform().position() : info->start_pos_;
    out.push_back({{"color", info->type},
                   {"position", ToJson(position)},
                   {"screen", Pixels(camera, position)},
                   {"rescued", person != nullptr && person->IsRescue()}});
  }
  return out;
}

}  // namespace

Ref<GameView> StageState::FindView(World& world) { return world.FindObjectOfType<GameView>(true); }

void StageState::AddTo(World& world, nlohmann::json& dump) {
  const Ref<GameView> view = FindView(world);
  if (!view || !view->isinit_) {
    dump["stage"] = nullptr;
    dump["helicopters"] = Json::array();
    dump["people"] = Json::array();
    return;
  }
  const Ref<Camera> camera = view->GetCamera()->GetMainCamera();
  dump["stage"] = view->built_stage_ >= 0 ? Json(view->built_stage_) : Json(nullptr);
  dump["helicopters"] = Helicopters(*view, camera);
  dump["people"] = People(*view, camera);
  dump["stage_error"] = view->stage_fault_.empty() ? Json(nullptr) : Json(view->stage_fault_);
}

}  // namespace vellura
