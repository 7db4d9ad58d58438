#pragma once
// What there is to draw in a world: the enabled cameras, mesh renderers and text
// labels (each adds itself when enabled and leaves when disabled, so nothing walks
// the scene tree to find them), the light settings and the bundled font.
// Headless runs keep it too: picking needs the main camera.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/WorldService.h"
#include "engine/render/RenderSettings.h"

namespace vellura {

class Camera;
class Font;
class MeshRenderer;
class TextMesh;

class RenderScene : public WorldService {
 public:
  explicit RenderScene(World& world);
  ~RenderScene() override;

  // In the order they were enabled.
  const std::vector<Camera*>& cameras() const { return cameras_; }
  // In no particular order; a renderer that comes is added at the end.
  const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
  // Counts renderers that left: until one leaves, the list only grows.
  uint64_t removalCount() const { return removals_; }
  // Tells render scenes apart, also one made where an earlier one was.
  uint64_t serial() const { return serial_; }
  const std::vector<TextMesh*>& texts() const { return texts_; }

  // The scene file's "render" settings, read on first use; a bad entry is logged
  // once and the defaults stay.
  const RenderSettings& settings();
  void SetSettings(const RenderSettings& settings);

  // data/fonts/VelluraSans.ttf, loaded on first use; null (and one error line)
  // when it cannot be read.
  Font* DefaultFont();

  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);
  void AddRenderer(MeshRenderer& renderer);
  void RemoveRenderer(MeshRenderer& renderer);
  void AddText(TextMesh& text);
  void RemoveText(TextMesh& text);

 private:
  std::vector<Camera*> cameras_;
  std::vector<MeshRenderer*> renderers_;
  std::vector<TextMesh*> texts_;
  RenderSettings settings_;
  std::unique_ptr<Font> font_;
  uint64_t removals_ = 0;
  uint64_t serial_;
  bool settings_read_ = false;
  bool font_tried_ = false;
};

}  // namespace vellura
