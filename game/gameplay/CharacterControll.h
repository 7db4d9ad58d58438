#pragma once
// The people of a stage: makes them from their layout records, lays out the row
// of result positions, highlights a colour while its line is drawn, and reports
// "success" once every person has been picked up while the flight runs.
//
// Scene tree: "Sources" (templates "Red", "Blue", "Green", "Purple", kept
// inactive) and "Clones" (this stage's people).
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "game/gameplay/CharacterInfo.h"
#include "game/gameplay/CopyController.h"

namespace vellura {

template <class T>
class TypeBuilder;

class CharacterControll : public CopyController {
 public:
  enum CHARACTER_TYPE : int { RED = 0, BLUE = 1, GREEN = 2, PURPLE = 3, CHARACTER_TYPE_NUM = 4 };
  using CharacterInfo = vellura::CharacterInfo;
  // The records themselves, owned by the stage builder, in creation order.
  using CharacterList = std::vector<CharacterInfo*>;

  static void Describe(TypeBuilder<CharacterControll>& t);

  void ClearAll();
  // Makes the people, lays out the result row and tells the fleet how many wait.
  void Create(std::vector<CharacterInfo>& pos_list);
  // The list object itself: it is never replaced, so others may keep it.
  const std::shared_ptr<CharacterList>& GetCharacters() const { return chara_list_; }
  // Colour 4 (CHARACTER_TYPE_NUM) means every person.
  void ChangeDisplayEffect(int color = 0, bool flg = false);
  // Marks as the stroke's target every waiting person of `color` within `range`
  // (measured on the ground) of `at`, and no one else; colour -1 clears every mark.
  void ShowTarget(int color, const Vector3& at, float range);
  void RotationText();
  void StartSuccess();

  // The success test, once per rendered frame.
  void Update() override;

  std::shared_ptr<CharacterList> chara_list_ = std::make_shared<CharacterList>();
  Vector3 result_start_{0, 0, 0};
  Vector3 result_end_{0, 0, 0};

 private:
  void LayOutResultRow();
};

}  // namespace vellura
