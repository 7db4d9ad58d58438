#pragma once
// The people of a stage: makes them from their layout records, lays out the row
// of result positions, highlights a colour while its line is drawn, and reports
// "success" once every person has been picked up while the flight runs.
//
// Scene tree: "Sources" (templates "Red", "Blue", "Green", "Purple", kept
// inactive) and "Clones" (this stage's people).
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/gameplay/CharacterInfo.h"
#include "game/gameplay/PlayMode.h"
#include "game/gameplay/PlayStage.h"

namespace vellura {

template <class T>
class TypeBuilder;

class CharacterControll : public Component {
 public:
  enum CHARACTER_TYPE : int { RED = 0, BLUE = 1, GREEN = 2, PURPLE = 3, CHARACTER_TYPE_NUM = 4 };
  using CharacterInfo = vellura::CharacterInfo;
  // The records themselves, owned by the stage builder, in creation order.
  using CharacterList = std::vector<CharacterInfo*>;

  static void Describe(TypeBuilder<CharacterControll>& t);

  void SetGameView(InterfaceRef<PlayStage> game_view) { game_view_ = game_view; }
  void SetGameMode(InterfaceRef<PlayMode> game_mode) { game_mode_ = game_mode; }
  void Init();
  void ClearAll();
  // Makes the people, lays out the result row and tells the fleet how many wait.
  void Create(std::vector<CharacterInfo>& pos_list);
  // The list object itself: it is never replaced, so others may keep it.
  const std::shared_ptr<CharacterList>& GetCharacters() const { return chara_list_; }
  // Colour 4 (CHARACTER_TYPE_NUM) means every person.
  void ChangeDisplayEffect(int color = 0, bool flg = false);
  void RotationText();
  void StartSuccess();
  void AddArrivalNum() { ++arrival_num_; }

  // The success test, once per rendered frame.
  void Update() override;

  Ref<GameObject> sources_;
  Ref<GameObject> clones_;
  std::array<Ref<GameObject>, CHARACTER_TYPE_NUM> org_;
  std::shared_ptr<CharacterList> chara_list_ = std::make_shared<CharacterList>();
  Vector3 result_start_{0, 0, 0};
  Vector3 result_end_{0, 0, 0};
  int arrival_num_ = 0;
  InterfaceRef<PlayMode> game_mode_;
  InterfaceRef<PlayStage> game_view_;
  bool isinit_ = false;

 private:
  void LayOutResultRow();
};

}  // namespace vellura
