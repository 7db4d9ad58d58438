/*
 * Lays a row of dots along a path and moves it at a steady speed. Show makes a fixed set of dots,
 * Update advances one shared offset, and PlaceDots derives each dot's position from it.
 */
#include "game/gameplay/HintGuide.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace vellura {

void HintGuide::Describe(TypeBuilder<HintGuide>& t) {
  t.Field("spacing_", &HintGuide::spacing_)
      .Field("speed_", &HintGuide::speed_)
      .Field("alpha_", &HintGuide::alpha_)
      .Field("height_", &HintGuide::height_);
}

void HintGuide::Awake() {
  dot_ = &gameObject().Child("Sources/Dot");
  clones_ = &gameObject().Child("Clones");
}

void HintGuide::Update() {
  if (!IsShown()) return;
  // Wrapping at one spacing is not visible, because each dot then takes the place of an identical
  // one.
  travelled_ = std::fmod(travelled_ + speed_ * static_cast<float>(world().time().DeltaTime()), spacing_);
  PlaceDots();
}

void HintGuide::Show(const std::vector<Vector2>& path, Color color) {
  Hide();
  // A spacing of zero or less would break the division below and the wrapping in Update, so the
  // guide stays hidden.
  if (path.size() < 2 || spacing_ <= 0.0f) return;
  path_ = GuidePath(path);
  color.a = alpha_;
  // A length of 5.5 with spacing 1 gives 6 dots, at 0 to 5. Once they have moved 0.6, the last is
  // at 5.6, past the end, and hides.
  const int count = static_cast<int>(std::floor(path_.length() / spacing_)) + 1;
  for (int i = 0; i < count; ++i) {
    GameObject& dot = world().Instantiate(*dot_, clones_.get());
    dot.SetActive(true);
    dot.Require<MeshRenderer>().SetColor(color);
    dots_.push_back(&dot);
  }
  PlaceDots();
}

void HintGuide::Hide() {
  world().EmptyContainer(*clones_);
  dots_.clear();
  path_ = GuidePath();
  travelled_ = 0.0f;
}

// Each dot a spacing ahead of the one before; a dot that moves past the end
// hides and comes back in at the start, so the count never changes.
void HintGuide::PlaceDots() {
  for (size_t i = 0; i < dots_.size(); ++i) {
    const float cycle = spacing_ * static_cast<float>(dots_.size());
    const float distance = std::fmod(travelled_ + spacing_ * static_cast<float>(i), cycle);
    GameObject& dot = *dots_[i];
    const bool on_path = distance <= path_.length();
    if (dot.activeSelf() != on_path) dot.SetActive(on_path);
    const Vector2 p = path_.At(distance);
    dot.transform().SetPosition({p.x, height_, p.y});
  }
}

}  // namespace vellura
