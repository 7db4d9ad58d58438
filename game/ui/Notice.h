#pragma once
// One short line over the field, for what the player must know and cannot change:
// a stage that cannot be played, progress that cannot be kept. It shows for
// `seconds_` or until a tap, whichever comes first; the keys of its texts (the
// player's texts, Texts) are authored with the component. The band and its text
// are made the first time a line is shown, so a game that never shows one has
// not one object more.
//
// It tells the player once, by itself, when the store stops keeping the progress
// (a full or refused browser storage, a disk that refuses the save).
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vellura {

template <class T>
class TypeBuilder;
class LocalizedText;
class World;

class Notice : public Component {
 public:
  static void Describe(TypeBuilder<Notice>& t);

  // Shows the text of `key` in place of any line shown; `on_close` runs once,
  // when it goes.
  void Show(const std::string& key, std::function<void()> on_close = {});
  // The key of the line shown now; empty when none.
  const std::string& shown() const { return shown_; }
  // The key of the line shown now in the game's state dump, or null.
  static nlohmann::json StateOf(World& world);

  void Update() override;

  std::string damaged_stage_key_;
  std::string storage_key_;
  float seconds_ = 4.0f;
  int fontSize_ = 44;

 private:
  void Build();
  void Close();

  Ref<GameObject> band_;
  Ref<LocalizedText> text_;
  std::string shown_;
  double left_ = 0.0;
  int64_t shown_frame_ = 0;
  std::function<void()> on_close_;
  bool told_storage_ = false;
};

}  // namespace vellura
