#pragma once
// A loader component of one asset named by `asset_path`: a built-in resource, or
// (in the text loader) a network source when the path starts with "http://" or
// "https://". Its reading routines are made here and started by the owner with
// StartRoutine(); each step runs once per frame until the read has ended. The owner
// picks the routine with IsNetworkDownload(), then polls IsReady() / IsError() or
// waits for `callback_ready`.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "game/common/Callbacks.h"
#include "game/stage_data/BlockDataList.h"
#include "game/stage_data/TextAsset.h"

namespace vellura {

class ResourceCache : public Component {
 public:
  enum class STATE : int32_t { NONE = 0, READING = 1, READY = 2, ERROR = 3 };
  // A multi-step routine: true once it has ended.
  using Routine = std::function<bool()>;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("asset_path", &ResourceCache::asset_path);
  }

  bool IsReady() const { return current_state == STATE::READY; }
  bool IsError() const { return current_state == STATE::ERROR; }
  // The loaded asset, or null; any name gives the same one.
  std::shared_ptr<const TextAsset> GetAsset(const std::string& _name) const;
  bool IsNetworkDownload() const;

  // Moves to READING and returns the map sheets of the built-in "output", read at
  // once (`asset_path` plays no part). A missing or bad "output" throws.
  virtual BlockDataList StartRead();
  // Here a routine that waits one frame and does nothing; the text loader downloads.
  virtual Routine _StartReadFromNetwork();
  // A routine that loads the built-in resource `asset_path`: READY when the load
  // has finished, with no asset if the resource does not exist.
  Routine _StartRead();

  std::string asset_path;
  std::shared_ptr<const TextAsset> asset;
  Action callback_ready = NoAction();
  STATE current_state = STATE::NONE;

 protected:
  // The end of every successful read: the asset and the state first, so that the
  // callback may read them.
  void BecomeReady(std::shared_ptr<const TextAsset> loaded);
};

}  // namespace vellura
