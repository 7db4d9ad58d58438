/*
 * Shows the stages as pages of tiles and starts the one tapped. Enabling the panel picks the page
 * of the current stage; ShowPage then discards the old tiles and makes new ones, reading locks
 * from the ProgressBoard and stars from the store. A tap goes through Pick, which closes the panel
 * by way of the ProgressHud and asks the board's StagePlayer to play.
 */
#include "game/progress/StageSelect.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/PlayerControl.h"
#include "game/progress/ProgressBoard.h"
#include "game/progress/ProgressHud.h"
#include "game/progress/StageStars.h"

namespace vellura {

void StageSelect::Describe(TypeBuilder<StageSelect>& t) {
  t.Field("per_page_", &StageSelect::per_page_)
      .Field("columns_", &StageSelect::columns_)
      .Field("pitch_", &StageSelect::pitch_)
      .Field("open_", &StageSelect::open_)
      .Field("locked_", &StageSelect::locked_)
      .Field("won_", &StageSelect::won_)
      .Field("not_won_", &StageSelect::not_won_);
}

void StageSelect::Awake() {
  SetupUI();
  board_ = gameObject().GetComponentInParent<ProgressBoard>();
  hud_ = gameObject().GetComponentInParent<ProgressHud>();
  template_ = &gameObject().Child("Sources/Tile");
  grid_ = &gameObject().Child("Grid");
  page_text_ = GetText("PageText");
  Ref<StageSelect> self = this;
  AddButtonCallback("PrevPage", [self] { self->ShowPage(self->page_ - 1); });
  AddButtonCallback("NextPage", [self] { self->ShowPage(self->page_ + 1); });
}

// Tiles are rebuilt on each opening, so stars and locks changed since the last one show up. With
// no stage built, the first page is used.
void StageSelect::OnEnable() {
  if (!board_) return;
  const int stage = std::max(board_->PlayedStage(), 0);
  // With 20 tiles a page, stage 25 lies on page 1, the second one.
  ShowPage(stage / std::max(per_page_, 1));
}

int StageSelect::PageCount() const {
  const int per_page = std::max(per_page_, 1);
  // Rounds up: 41 stages at 20 a page give 60 / 20 = 3 pages, and 40 give 59 / 20 = 2. The minimum
  // of 1 keeps the upper bound of the clamp in ShowPage from falling below 0.
  return std::max(1, (board_->StageCount() + per_page - 1) / per_page);
}

void StageSelect::ShowPage(int page) {
  // The page buttons pass page_ - 1 and page_ + 1 unchecked; the clamp keeps them within the
  // existing pages.
  page_ = std::clamp(page, 0, PageCount() - 1);
  world().EmptyContainer(*grid_);
  const int first = page_ * per_page_;
  const int last = std::min(first + per_page_, board_->StageCount());
  for (int stage = first; stage < last; ++stage) MakeTile(stage, stage - first);
  if (page_text_) page_text_->SetText(std::to_string(page_ + 1) + " / " + std::to_string(PageCount()));
  if (const Ref<Button> prev = GetButton("PrevPage")) prev->gameObject().SetActive(page_ > 0);
  if (const Ref<Button> next = GetButton("NextPage")) next->gameObject().SetActive(page_ + 1 < PageCount());
}

// Laid out from the top-left of the grid, row by row.
void StageSelect::MakeTile(int stage, int slot) {
  GameObject& tile = world().Instantiate(*template_, grid_.get());
  // The copy is switched on explicitly, so the template itself may stay inactive in the scene.
  tile.SetActive(true);
  // With 4 columns and a pitch of 240, slot 5 is column 1 of row 1: x = 240 * 1.5 - 480 = -120 and
  // y = -240 * 1.5 = -360. The half steps place tile centres, and subtracting half the width
  // centres the row on x = 0.
  const int columns = std::max(columns_, 1);
  const float width = pitch_.x * static_cast<float>(columns);
  tile.Require<RectTransform>().SetAnchoredPosition(
      {pitch_.x * (static_cast<float>(slot % columns) + 0.5f) - width / 2.0f,
       -pitch_.y * (static_cast<float>(slot / columns) + 0.5f)});
  // The stage number gives each tile's control a distinct name, since all copies come from one
  // template.
  tile.Require<PlayerControl>().SetName("stage_" + std::to_string(stage + 1));
  const bool playable = board_->IsPlayable(stage);
  tile.Require<Image>().SetColor(playable ? open_ : locked_);
  tile.Child("Number").Require<Text>().SetText(std::to_string(stage + 1));
  tile.Child("Lock").SetActive(!playable);
  tile.Child("Stars").SetActive(playable);
  const int best = StageStars::Best(world().Get<Store>(), stage);
  for (int i = 0; i < 3; ++i)
    tile.Child("Stars/Star" + std::to_string(i + 1)).Require<Image>().SetColor(i < best ? won_ : not_won_);
  Button& button = tile.Require<Button>();
  button.SetInteractable(playable);
  Ref<StageSelect> self = this;
  // The stage is captured by value, so each tile keeps its own number after the loop in ShowPage
  // moves on.
  button.onClick().AddListener([self, stage] { self->Pick(stage); });
}

// Playability is checked again at the tap, and nothing happens while no player has been set on the
// board.
void StageSelect::Pick(int stage) {
  if (!board_->IsPlayable(stage) || !board_->player()) return;
  // Closing first turns line drawing back on before the chosen stage begins.
  hud_->ClosePanel();
  board_->player()->PlayStage(stage);
}

}  // namespace vellura
