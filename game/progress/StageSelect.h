#pragma once
// The stage select panel: every stage as a tile with its number and its stars,
// `per_page_` tiles a page in `columns_` columns, "PrevPage"/"NextPage" between
// pages. Cleared stages and the next one play on a tap; later ones are shown
// locked. It opens on the page of the stage being played.
//
// The tile template is "Sources/Tile" (a Button with a PlayerControl, children
// "Number" (Text), "Stars/Star1".."Star3" (Image) and "Lock" (shown when locked)); the
// tiles of a page are made under "Grid".
//   {"type": "StageSelect", "per_page_": 20, "columns_": 4, "pitch_": [240, 240]}
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/ui/UIBase.h"

namespace vellura {

class GameObject;
class ProgressBoard;
class ProgressHud;
class Text;

class StageSelect : public UIBase {
 public:
  static void Describe(TypeBuilder<StageSelect>& t);

  void Awake() override;
  void OnEnable() override;
  void ShowPage(int page);
  int page() const { return page_; }
  int PageCount() const;

  int per_page_ = 20;
  int columns_ = 4;
  Vector2 pitch_{240.0f, 240.0f};
  Color open_{0.15f, 0.2f, 0.22f, 0.95f};
  Color locked_{0.09f, 0.11f, 0.12f, 0.95f};
  Color won_{1.0f, 0.835f, 0.31f, 1.0f};
  Color not_won_{1.0f, 1.0f, 1.0f, 0.25f};

 private:
  void MakeTile(int stage, int slot);
  void Pick(int stage);

  Ref<ProgressBoard> board_;
  Ref<ProgressHud> hud_;
  Ref<GameObject> template_;
  Ref<GameObject> grid_;
  Ref<Text> page_text_;
  int page_ = 0;
};

}  // namespace vellura
