#pragma once
// The enabled canvases of a world; each canvas adds itself when enabled and
// leaves when disabled, so drawing and hit tests never search the scene tree.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"

namespace vellura {

class Canvas;

class CanvasList : public WorldService {
 public:
  explicit CanvasList(World& world) : WorldService(world) {}

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

  // The enabled root canvases back to front: by sort order, then scene tree order.
  std::vector<Canvas*> RootsBackToFront() const;

 private:
  std::vector<Ref<Canvas>> canvases_;
};

}  // namespace vellura
