/*
 * Keeps one line of text on the screen and takes it down again. Show fills the band, made by Build
 * on first need, and starts the countdown; Update runs the countdown and calls Close on a tap or
 * when the time is up. An empty shown_ means that no line is up, and both Update and StateOf go by
 * that.
 */
#include "game/ui/Notice.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/LocalizedText.h"

namespace vellura {

void Notice::Describe(TypeBuilder<Notice>& t) {
  t.Field("damaged_stage_key_", &Notice::damaged_stage_key_)
      .Field("storage_key_", &Notice::storage_key_)
      .Field("seconds_", &Notice::seconds_)
      .Field("fontSize_", &Notice::fontSize_);
}

nlohmann::json Notice::StateOf(World& world) {
  const Ref<Notice> notice = world.FindObjectOfType<Notice>(true);
  return notice && !notice->shown().empty() ? nlohmann::json(notice->shown()) : nlohmann::json(nullptr);
}

void Notice::Show(const std::string& key, std::function<void()> on_close) {
  if (!band_) Build();
  shown_ = key;
  text_->SetKey(key);
  band_->SetActive(true);
  left_ = seconds_;
  shown_frame_ = world().time().FrameCount();
  on_close_ = std::move(on_close);
}

// A band across the middle of the screen that lets every tap through to the field.
void Notice::Build() {
  GameObject& band = world().CreateObject("Notice", &gameObject());
  RectTransform& area = band.AddComponent<RectTransform>();
  area.SetAnchorMin({0.0f, 0.5f});
  area.SetAnchorMax({1.0f, 0.5f});
  // Both vertical anchors sit at 0.5, so this is the band's height itself: 2.5 * 44 = 110 units at
  // the default font size. The width follows the parent.
  area.SetSizeDelta({0.0f, 2.5f * static_cast<float>(fontSize_)});
  Image& shade = band.AddComponent<Image>();
  shade.SetColor({0.0f, 0.0f, 0.0f, 0.7f});
  shade.SetRaycastTarget(false);
  GameObject& line = world().CreateObject("Text", &band);
  RectTransform& fill = line.AddComponent<RectTransform>();
  fill.SetAnchorMin({0.0f, 0.0f});
  fill.SetAnchorMax({1.0f, 1.0f});
  fill.SetSizeDelta({0.0f, 0.0f});
  Text& text = line.AddComponent<Text>();
  text.SetFontSize(fontSize_);
  text.SetAlignment(TextAnchor::kMiddleCenter);
  text.SetRaycastTarget(false);
  band_ = &band;
  text_ = &line.AddComponent<LocalizedText>();
}

void Notice::Update() {
  // The flag is set before the line goes up, so a store that keeps failing brings up one line, not
  // one each frame.
  if (!told_storage_ && world().Get<Store>().save_failing()) {
    told_storage_ = true;
    Show(storage_key_);
  }
  if (shown_.empty()) return;
  left_ -= world().time().DeltaTime();
  // The tap that brought the line up does not take it away.
  const bool tapped = world().input().GetMouseButtonDown() && world().time().FrameCount() > shown_frame_;
  if (tapped || left_ <= 0.0) Close();
}

void Notice::Close() {
  shown_.clear();
  band_->SetActive(false);
  // Moved out and cleared before the call, so a callback that calls Show again keeps its new line
  // and its own on_close.
  const std::function<void()> on_close = std::move(on_close_);
  on_close_ = nullptr;
  if (on_close) on_close();
}

}  // namespace vellura
