#pragma once
// The browser: the page's canvas, open before the game starts so that it starts
// at the canvas's size; the data packed into the build; the store in
// localStorage; no files of the player's.
#include <memory>

#include "engine/platform/Platform.h"
#include "engine/platform/web/WebCanvas.h"

namespace vellura {

class WebPlatform final : public Platform {
 public:
  bool HasPlayerFiles() const override { return false; }
  std::string PackedDataDir() const override;
  std::optional<PlatformSurface> OpenSurface() override;
  void UseServices(World& world, bool sound) override;
  // navigator.languages, else navigator.language.
  std::vector<std::string> Languages() const override;
  int Run(World& world, RunOptions options) override;
  void ShowError(const std::string& message) override;

 private:
  std::unique_ptr<WebCanvas> canvas_;
};

}  // namespace vellura
