#pragma once
// The desktop: a GLFW window that opens with the loop, the player's files in
// their folders, the system's audio device.
#include "engine/platform/Platform.h"

namespace vellura {

class DesktopPlatform final : public Platform {
 public:
  bool HasPlayerFiles() const override { return true; }
  std::string PackedDataDir() const override { return {}; }
  // The window opens with the loop, at a size of its own; the game starts at the size it asked for.
  std::optional<PlatformSurface> OpenSurface() override { return std::nullopt; }
  void UseServices(World& world, bool sound) override;
  // The locale's language as the C library would take it for messages.
  std::vector<std::string> Languages() const override;
  int Run(World& world, RunOptions options) override;
  // On the desktop a failure is read on stderr alone.
  void ShowError(const std::string&) override {}
};

}  // namespace vellura
