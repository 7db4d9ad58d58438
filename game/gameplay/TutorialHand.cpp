/*
 * Plays a looping drawing demonstration from one clock that runs through press, draw and rest for
 * the current stroke. Show fills the stroke and colour lists, Update advances the clock and picks
 * the stroke, and Place turns the clock into a finger position and new trail dots. Awake must have
 * run before Show or Hide, since both use the child objects it finds.
 */
#include "game/gameplay/TutorialHand.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace vellura {

void TutorialHand::Describe(TypeBuilder<TutorialHand>& t) {
  t.Field("speed_", &TutorialHand::speed_)
      .Field("press_", &TutorialHand::press_)
      .Field("rest_", &TutorialHand::rest_)
      .Field("lift_", &TutorialHand::lift_)
      .Field("height_", &TutorialHand::height_)
      .Field("spacing_", &TutorialHand::spacing_);
}

void TutorialHand::Awake() {
  finger_ = &gameObject().Child("Finger");
  dot_ = &gameObject().Child("Sources/Dot");
  trail_ = &gameObject().Child("Trail");
  finger_->SetActive(false);
}

void TutorialHand::Show(const std::vector<Stroke>& strokes) {
  Hide();
  // A path needs two points to have a direction to draw in. Skipping a shorter one before either
  // push keeps strokes_ and colors_ matched by index.
  for (const Stroke& stroke : strokes) {
    if (stroke.path.size() < 2) continue;
    strokes_.emplace_back(stroke.path);
    colors_.push_back(stroke.color);
  }
  if (strokes_.empty()) return;
  finger_->SetActive(true);
  Place();
}

void TutorialHand::Hide() {
  world().EmptyContainer(*trail_);
  strokes_.clear();
  colors_.clear();
  current_ = 0;
  clock_ = 0.0f;
  dots_laid_ = 0;
  finger_->SetActive(false);
}

void TutorialHand::Update() {
  if (!IsShown()) return;
  clock_ += static_cast<float>(world().time().DeltaTime());
  if (clock_ >= CycleLength()) {
    // The clock restarts from zero, and the old dots go before the next stroke. With a single
    // stroke the modulo picks the same one again.
    clock_ = 0.0f;
    current_ = (current_ + 1) % strokes_.size();
    world().EmptyContainer(*trail_);
    dots_laid_ = 0;
  }
  Place();
}

// With a length of 10 and the default values this is 0.4 + 10 / 5 + 0.8 = 3.2 seconds. It indexes
// strokes_, so the list must not be empty.
float TutorialHand::CycleLength() const { return press_ + strokes_[current_].length() / speed_ + rest_; }

Vector2 TutorialHand::Tip() const {
  // The clamp holds the tip at the start while pressing and at the end while resting.
  const float drawn = std::clamp((clock_ - press_) * speed_, 0.0f, strokes_[current_].length());
  return strokes_[current_].At(drawn);
}

// Pressing lowers the finger onto the stroke's start, drawing moves it along
// the stroke, and resting lifts it off the end.
void TutorialHand::Place() {
  const float draw_end = press_ + strokes_[current_].length() / speed_;
  float raised = 0.0f;
  if (clock_ < press_) raised = 1.0f - clock_ / press_;
  // The lift takes the first half of the rest, then the finger stays up: with a rest of 0.8 it is
  // fully raised after 0.4 seconds.
  if (clock_ > draw_end) raised = std::min(1.0f, (clock_ - draw_end) / (rest_ * 0.5f));
  const Vector2 tip = Tip();
  finger_->transform().SetPosition({tip.x, height_ + lift_ * raised, tip.y});
  LayTrail((clock_ - press_) * speed_);
}

void TutorialHand::LayTrail(float drawn) {
  if (spacing_ <= 0.0f) return;
  const float length = strokes_[current_].length();
  // The count of dots laid fixes where the next one goes, so a long frame catches up without gaps.
  // At 1.5 drawn and a spacing of 0.6, dots lie at 0, 0.6 and 1.2. While pressing, drawn is
  // negative and no dot is laid.
  while (dots_laid_ * spacing_ <= std::min(drawn, length)) {
    const Vector2 p = strokes_[current_].At(static_cast<float>(dots_laid_) * spacing_);
    GameObject& dot = world().Instantiate(*dot_, trail_.get());
    dot.SetActive(true);
    dot.transform().SetPosition({p.x, dot_->transform().localPosition().y, p.y});
    dot.Require<MeshRenderer>().SetColor(colors_[current_]);
    ++dots_laid_;
  }
}

}  // namespace vellura
