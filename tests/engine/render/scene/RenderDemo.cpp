// Shows the render test scene in a window, or writes a screenshot of it:
//   render_demo [--screenshot FILE] [--frames N] [--points N] [--size WxH] [--perspective 1]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/DesktopRunner.h"
#include "tests/engine/render/scene/RenderTestScene.h"

int main(int argc, char** argv) {
  vellura::DesktopOptions options;
  int points = 60;
  bool perspective = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const char* value = argv[i + 1];
    if (flag == "--screenshot") {
      options.screenshot = value;
    } else if (flag == "--frames") {
      options.frames = std::atoi(value);
    } else if (flag == "--perspective") {
      perspective = std::atoi(value) != 0;
    } else if (flag == "--points") {
      points = std::atoi(value);
    } else if (flag == "--size") {
      if (std::sscanf(value, "%dx%d", &options.width, &options.height) != 2) {
        std::fprintf(stderr, "--size wants WIDTHxHEIGHT, not %s\n", value);
        return 2;
      }
    } else {
      std::fprintf(stderr, "unknown option %s\n", argv[i]);
      return 2;
    }
  }
  vellura::WorldOptions world_options;
  if (const char* data = std::getenv("VELLURA_DATA")) world_options.data_dir = data;
  vellura::World world(world_options);
  vellura::test::RenderTestScene scene = vellura::test::BuildRenderTestScene(world, points);
  if (perspective) {  // a tilted view that shows the sides of things
    scene.camera->SetOrthographic(false);
    scene.camera->SetFieldOfView(50.0f);
    scene.camera->transform().SetLocalPosition({0, 14, -16});
    scene.camera->transform().SetLocalEulerAngles({45, 0, 0});
  }
  return vellura::RunDesktop(world, options);
}
