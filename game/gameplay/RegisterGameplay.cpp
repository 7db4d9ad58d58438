/*
 * Fills the one shared component registry with the gameplay component types, pairing each C++ type
 * with the string it is looked up by. Scene forms such as {"type": "Spotlit"} carry these strings,
 * so changing one here means changing the scenes that use it. The types do not add themselves: a
 * new gameplay component needs both its include and its own Add call, and the call has to run
 * before a scene that names the type is loaded.
 */
#include "game/gameplay/RegisterGameplay.h"

#include "engine/core/ComponentRegistry.h"
#include "game/gameplay/CameraControll.h"
#include "game/gameplay/CharacterAction.h"
#include "game/gameplay/CharacterControll.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/DrawnHeight.h"
#include "game/gameplay/GateHazard.h"
#include "game/gameplay/Hazard.h"
#include "game/gameplay/HelicopterAction.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/gameplay/HintGuide.h"
#include "game/gameplay/LineCheckArea.h"
#include "game/gameplay/LineCheckPoint.h"
#include "game/gameplay/PatrolHazard.h"
#include "game/gameplay/PriorLine.h"
#include "game/gameplay/Spotlit.h"
#include "game/gameplay/TutorialHand.h"
#include "game/gameplay/UndoControl.h"

namespace vellura {

void RegisterGameplayComponents() {
  ComponentRegistry& r = ComponentRegistry::Instance();
  r.Add<DrawLine>("DrawLine");
  r.Add<PriorLine>("PriorLine");
  r.Add<LineCheckArea>("LineCheckArea");
  r.Add<LineCheckPoint>("LineCheckPoint");
  r.Add<HelicopterControll>("HelicopterControll");
  r.Add<HelicopterAction>("HelicopterAction");
  r.Add<CharacterControll>("CharacterControll");
  r.Add<CharacterAction>("CharacterAction");
  r.Add<CameraControll>("CameraControll");
  r.Add<Hazard>("Hazard");
  // PatrolHazard builds on MovingHazard, which gets no entry of its own here.
  r.Add<PatrolHazard>("PatrolHazard");
  r.Add<GateHazard>("GateHazard");
  r.Add<UndoControl>("UndoControl");
  r.Add<HintGuide>("HintGuide");
  r.Add<TutorialHand>("TutorialHand");
  r.Add<Spotlit>("Spotlit");
  r.Add<DrawnHeight>("DrawnHeight");
}

}  // namespace vellura
