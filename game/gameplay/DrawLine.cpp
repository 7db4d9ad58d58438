/*
 * Turns a press, drag and release of the pointer into a line held by one helicopter. FixedUpdate
 * finds the surface point under the pointer, lets the click state select or release a helicopter,
 * then extends the line and refreshes the target marks. A stroke exists only while is_clicked_,
 * current_color_ and subject_heli_ are all set. The stage view must be set before Init, and
 * CrearAll comes before SettingPrior, because it resets the count that pre-drawn lines add to.
 */
#include "game/gameplay/DrawLine.h"

#include <climits>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/common/GameEvents.h"
#include "game/gameplay/CameraControll.h"
#include "game/gameplay/CharacterControll.h"
#include "game/gameplay/ColorSymbols.h"
#include "game/gameplay/HelicopterAction.h"
#include "game/gameplay/HelicopterControll.h"

namespace vellura {
namespace {

constexpr const char* kPointTemplates[DrawLine::LINE_COLOR_NUM] = {"LineRed", "LineBlue", "LineGreen", "LinePurple"};
// The colour's symbol, kept apart so that only a line's start pays for it.
constexpr const char* kSymbolTemplates[DrawLine::LINE_COLOR_NUM] = {"LineStartRed/Symbol", "LineStartBlue/Symbol",
                                                                    "LineStartGreen/Symbol", "LineStartPurple/Symbol"};
constexpr int kEveryColor = DrawLine::LINE_COLOR_NUM;

float HorizontalDistance(const Vector3& a, const Vector3& b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

void DrawLine::Describe(TypeBuilder<DrawLine>& t) {
  t.Field("distance_", &DrawLine::distance_)
      .Field("scale_", &DrawLine::scale_)
      .Field("start_range_", &DrawLine::start_range_)
      .Field("ray_range_", &DrawLine::ray_range_)
      .Field("line_layer_", &DrawLine::line_layer_)
      .Field("target_range_", &DrawLine::target_range_);
  t.Operation("HiddenLine", &DrawLine::HiddenLine);
}

void DrawLine::Init() {
  if (isinit_) return;
  GameObject& self = gameObject();
  sources_ = &self.Child("Sources");
  clones_ = &self.Child("Clones");
  priors_ = &self.Child("Priors");
  sources_->SetActive(false);
  clones_->SetActive(true);
  priors_->SetActive(false);
  line_parent_ = &sources_->Child("LineParent");
  for (int i = 0; i < LINE_COLOR_NUM; ++i) {
    line_base_.at(i) = &sources_->Child(kPointTemplates[i]);
    // Find may leave this null, which CreateLine tests before it copies a symbol.
    line_symbol_.at(i) = sources_->Find(kSymbolTemplates[i]);
  }
  camera_ = game_view_->GetCamera()->GetMainCamera();
  heli_control_ = game_view_->GetHelicopter();
  // The list is shared with the fleet, so helicopters made later show up here without another
  // call.
  heli_list_ = heli_control_->GetHelicopters();
  chara_control_ = game_view_->GetCharacter();
  isinit_ = true;
}

void DrawLine::CrearAll() {
  Init();
  world().EmptyContainer(*clones_);
  for (int i = 0; i < priors_->childCount(); ++i) priors_->GetChild(i).SetActive(false);
  // Clearing the selection is enough to make Drawing false, even if the button is still down.
  subject_heli_ = nullptr;
  calc_heli_num_ = 0;
  accepted_.clear();
  symbols_ = ColorSymbols::Enabled(world().Get<Store>());
}

void DrawLine::HiddenLine() { clones_->SetActive(false); }

void DrawLine::FixedUpdate() {
  if (!isinit_ || game_mode_->IsHome()) return;
  if (!priors_->activeSelf()) priors_->SetActive(true);
  const Vector3 screen_pos = world().input().mousePosition();
  const Vector3 world_pos = ScreenToPutPosition(screen_pos);
  // Clicks are handled before the line grows: a press lays its first point in the same step, and a
  // release ends the stroke before another point can be added.
  UpdateClickState(screen_pos, world_pos);
  CreateLineCheck(screen_pos, world_pos);
  // Outside a stroke NONE matches no person's colour, so marks left from the last stroke go out.
  chara_control_->ShowTarget(Drawing() ? current_color_ : NONE, world_pos, target_range_);
}

Vector3 DrawLine::ScreenToPutPosition(const Vector3& screen_pos) const {
  const Ray ray = camera_->ScreenPointToRay({screen_pos.x, screen_pos.y});
  RaycastHit hit;
  if (Physics::Raycast(world(), ray, ray_range_, Physics::LayerMask(line_layer_), hit)) return hit.point;
  return vec::kZero;
}

void DrawLine::UpdateClickState(const Vector3& screen_pos, const Vector3& world_pos) {
  const Input& input = world().input();
  if (input.GetMouseButtonDown(0)) {
    // Where the press began decides who owns the release, so a press on a button that is let go
    // over the field does not end a stroke.
    press_on_control_ = OnControl(screen_pos);
    if (!press_on_control_) Press(world_pos);
  }
  if (input.GetMouseButtonUp(0)) {
    if (!press_on_control_) Release();
    press_on_control_ = false;
  }
}

// The null test comes first, so callers that get false may use action_ without testing it again.
bool DrawLine::HoldsLine(const HelicopterInfo& heli) { return !heli.action_ || heli.action_->GetLineParent(); }

bool DrawLine::OnControl(const Vector3& screen_pos) const {
  const EventSystem* events = world().TryGet<EventSystem>();
  return events != nullptr && (events->pressedButton() || events->ButtonAt({screen_pos.x, screen_pos.y}));
}

void DrawLine::Press(const Vector3& world_pos) {
  for (HelicopterInfo* heli : *heli_list_) {
    if (HoldsLine(*heli)) continue;
    // The first free helicopter in list order within reach is taken, not the nearest one. Height
    // is left out of the distance.
    if (HorizontalDistance(world_pos, heli->start_pos_) > start_range_) continue;
    is_clicked_ = true;
    current_color_ = heli->type;
    heli_control_->ChangeDisplayEffect(kEveryColor, false);
    chara_control_->ChangeDisplayEffect(current_color_, true);
    subject_heli_ = heli;
    world().Get<GameEvents>().Emit("line_start");
    return;
  }
}

void DrawLine::Release() {
  if (subject_heli_ == nullptr) return;
  // A line parent exists only if the stroke laid a first point and was not cancelled; otherwise
  // the helicopter stays free and is not counted.
  if (HoldsLine(*subject_heli_)) SetHelicopterLine();
  // The count includes pre-drawn lines: with three helicopters and one pre-drawn line it starts at
  // 1, and the second accepted stroke starts play.
  if (calc_heli_num_ >= static_cast<int>(heli_list_->size())) game_mode_->ChangeGameMode("play");
  EndStroke();
}

void DrawLine::SetHelicopterLine() {
  accepted_.push_back(subject_heli_);
  // With no selection left, a further release returns at once and cannot count this line twice.
  subject_heli_ = nullptr;
  ++calc_heli_num_;
  world().Get<GameEvents>().Emit("line_ok");
}

void DrawLine::EndStroke() {
  is_clicked_ = false;
  heli_control_->ChangeDisplayEffect(kEveryColor, true);
  // Must run before current_color_ is reset, since NONE would match nobody and leave the guide
  // effects on.
  chara_control_->ChangeDisplayEffect(current_color_, false);
  current_color_ = NONE;
}

bool DrawLine::CanUndo() const {
  return isinit_ && !accepted_.empty() && !Drawing() && !game_mode_->IsHome() && !game_mode_->IsPlay();
}

// Reverses SetHelicopterLine: the record leaves accepted_, the count drops by one, and the points
// are destroyed with their parent.
bool DrawLine::UndoLine() {
  if (!CanUndo()) return false;
  HelicopterAction& heli = *accepted_.back()->action_;
  accepted_.pop_back();
  if (Ref<GameObject> line = heli.GetLineParent()) world().Destroy(*line);
  heli.ClearLine();
  --calc_heli_num_;
  world().Get<GameEvents>().Emit("line_undo");
  return true;
}

void DrawLine::CreateLineCheck(const Vector3& screen_pos, const Vector3& world_pos) {
  // A reset in the middle of a stroke clears the selection but not the stroke.
  if (!Drawing()) return;
  // The limits are strict, so a pointer clamped to coordinate 0 already counts as outside and
  // cancels the stroke.
  if (!InsideScreen(screen_pos)) {
    CancelStroke();
    return;
  }
  HelicopterAction& heli = *subject_heli_->action_;
  Ref<GameObject> line = heli.GetLineParent();
  if (!line) {
    CreateLine(world_pos);
    return;
  }
  if (line->childCount() == 0) return;
  // The newest child is the last point laid, so no separate record of it is kept.
  CreateLine(line->GetChild(line->childCount() - 1).transform().position(), world_pos);
}

bool DrawLine::InsideScreen(const Vector3& screen_pos) const {
  const Screen& screen = world().screen();
  return screen_pos.x > 0.0f && screen_pos.y > 0.0f && screen_pos.x < static_cast<float>(screen.width) &&
         screen_pos.y < static_cast<float>(screen.height);
}

void DrawLine::CancelStroke() {
  EndStroke();
  // The selection stays: the next release only repeats the resets.
  HelicopterAction& heli = *subject_heli_->action_;
  if (Ref<GameObject> line = heli.GetLineParent()) {
    world().Destroy(*line);
    // Without this the helicopter would still count as holding a line, and Press would pass over
    // it.
    heli.SetLineParent(nullptr);
  }
}

void DrawLine::CreateLine(const Vector3& world_pos) {
  GameObject& line = world().Instantiate(*line_parent_, clones_.get());
  // From here on HoldsLine is true for this helicopter, which is how Release recognises a drawn
  // line.
  subject_heli_->action_->SetLineParent(&line);
  GameObject& start = AddPoint(line, world_pos);
  if (const Ref<GameObject>& symbol = line_symbol_.at(static_cast<size_t>(current_color_))) {
    // Attached to the first point and not to the line, whose children must be points only.
    world().Instantiate(*symbol, &start);
    ColorSymbols::Show(start, symbols_);
  }
}

void DrawLine::CreateLine(const Vector3& start, const Vector3& end) {
  const float d = vec::Distance(start, end);
  if (d < distance_) return;  // not yet one spacing away from the last point
  const float quotient = d / distance_;
  // With a spacing of 0 the quotient is not finite, and no fill point is laid.
  if (!std::isfinite(quotient) || quotient >= static_cast<float>(INT_MAX)) return;
  // Rounding down keeps the gaps at least one spacing wide. With spacing 0.5 and a distance of
  // 1.75 the quotient is 3.5, so three points are laid about 0.583 apart, the last one at the
  // pointer. The test above also keeps this cast within the range of int.
  const int n = static_cast<int>(quotient);
  // Reached with a negative spacing, which passes the distance test above.
  if (n < 1) return;
  const Vector3 step = (end - start) / static_cast<float>(n);
  GameObject& line = *subject_heli_->action_->GetLineParent();
  for (int i = 1; i <= n; ++i) AddPoint(line, start + step * static_cast<float>(i));
}

GameObject& DrawLine::AddPoint(GameObject& line, const Vector3& world_pos) {
  GameObject& point = world().Instantiate(*line_base_.at(static_cast<size_t>(current_color_)), &line);
  point.transform().SetPosition(world_pos);
  point.transform().SetLocalScale(scale_);
  point.SetActive(true);
  return point;
}

void DrawLine::SettingPrior(const std::vector<PriorLineInfo>& list, int stage_index) {
  heli_list_ = heli_control_->GetHelicopters();
  for (HelicopterInfo* heli : *heli_list_)
    for (const PriorLineInfo& info : list) SettingRoot(*heli, info);
  // The stage index is used directly as a child index, so the order of the groups under "Priors"
  // matters.
  GameObject& priors = priors_->GetChild(stage_index);
  ColorSymbols::Show(priors, symbols_);
  priors.SetActive(true);
}

// Gives a helicopter the pre-drawn line of its colour and counts it as done. It is not added to
// accepted_, which keeps UndoLine away from it.
void DrawLine::SettingRoot(HelicopterInfo& heli, const PriorLineInfo& info) {
  if (heli.type != info.color_) return;
  subject_heli_ = nullptr;
  ++calc_heli_num_;
  heli.action_->SetLineParent(info.parent_);
  heli.action_->ChangeGuideEffect(false);
}

}  // namespace vellura
