// Shows the render test scene in a window, or writes a screenshot of it:
//   render_demo [--screenshot FILE] [--frames N] [--points N] [--size WxH] [--perspective 1]
// In the window, each press and release of the pointer is logged with its
// position and the ground point under it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopRunner.h"
#include "tests/engine/render/scene/RenderTestScene.h"

namespace {

class PointerEcho : public vellura::Component {
 public:
  void Update() override {
    vellura::Input& input = world().input();
    const bool down = input.GetMouseButtonDown(0), up = input.GetMouseButtonUp(0);
    if (!down && !up) return;
    const vellura::Vector3 p = input.mousePosition();
    const char* what = down && up ? "tap" : down ? "down" : "up";
    std::string line = std::string(what) + " at " + std::to_string(p.x) + ", " + std::to_string(p.y);
    if (vellura::Ref<vellura::Camera> cam = vellura::Camera::Main(world())) {
      const vellura::Ray r = cam->ScreenPointToRay({p.x, p.y});
      const vellura::Vector3 g = r.GetPoint(-r.origin.y / r.direction.y);
      line += ", ground " + std::to_string(g.x) + ", " + std::to_string(g.z);
    }
    log().Info(line);
  }
};

}  // namespace

int main(int argc, char** argv) {
  vellura::RunOptions options;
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
  vellura::ComponentRegistry::Instance().Add<PointerEcho>("PointerEcho");
  world.CreateObject("PointerEcho").AddComponent<PointerEcho>();
  if (perspective) {  // a tilted view that shows the sides of things
    scene.camera->SetOrthographic(false);
    scene.camera->SetFieldOfView(50.0f);
    scene.camera->transform().SetLocalPosition({0, 14, -16});
    scene.camera->transform().SetLocalEulerAngles({45, 0, 0});
  }
  return vellura::RunDesktop(world, options);
}
