#pragma once
// The helicopter fleet: makes the stage's helicopters from their layout records,
// keeps the list the line drawing component also works on, shows or hides the
// helicopters' guide effects by colour, and removes every helicopter on reset.
//
// Scene tree: "Sources" (templates "Red", "Blue", "Green", "Purple", kept
// inactive) and "Clones" (this stage's helicopters and crash effects).
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "game/gameplay/HelicopterInfo.h"
#include "game/gameplay/PlayMode.h"
#include "game/gameplay/PlayStage.h"

namespace vellura {

template <class T>
class TypeBuilder;

class HelicopterControll : public Component {
 public:
  enum HELICOPTER_TYPE : int { RED = 0, BLUE = 1, GREEN = 2, PURPLE = 3, HELICOPTER_TYPE_NUM = 4 };
  using HelicopterInfo = vellura::HelicopterInfo;
  // The records themselves, owned by the stage builder, in creation order.
  using HelicopterList = std::vector<HelicopterInfo*>;

  static void Describe(TypeBuilder<HelicopterControll>& t);

  void SetGameView(InterfaceRef<PlayStage> game_view) { game_view_ = game_view; }
  void SetGameMode(InterfaceRef<PlayMode> game_mode) { game_mode_ = game_mode; }
  void Init();
  void ClearAll();
  // Makes one helicopter per record, in list order, and keeps the records.
  void Create(std::vector<HelicopterInfo>& heli_info);
  // The list object itself: it is never replaced, so others may keep it.
  const std::shared_ptr<HelicopterList>& GetHelicopters() const { return heli_list_; }
  // Colour 4 (HELICOPTER_TYPE_NUM) means every helicopter.
  void ChangeDisplayEffect(int color = 0, bool flg = false);
  void SetRescueNum(int num) { need_rescue_num_ = num; }
  void AddArrivalNum() { ++arrival_num_; }

  Ref<GameObject> sources_;
  Ref<GameObject> clones_;
  std::array<Ref<GameObject>, HELICOPTER_TYPE_NUM> org_;
  std::shared_ptr<HelicopterList> heli_list_ = std::make_shared<HelicopterList>();
  int arrival_num_ = 0;
  int need_rescue_num_ = 0;
  InterfaceRef<PlayMode> game_mode_;
  InterfaceRef<PlayStage> game_view_;
  bool isinit_ = false;
};

}  // namespace vellura
