/*
 * Fills a world with fixed shapes, a camera, a ribbon mesh, a label and a text band, and returns
 * pointers to the parts a caller may want to check or change. Shapes made from primitives go
 * through AddShape, while FillRibbon writes the ribbon's vertices itself. BandOverlay adds the
 * band in LateUpdate, so it appears once frames run. The returned pointers own nothing: the
 * objects belong to the world, and the pointers must not be used after it is gone.
 */
#include "tests/engine/render/scene/RenderTestScene.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/ScreenDrawList.h"

namespace vellura::test {

namespace {

// Draws the 2D band each frame, as the user interface would.
class BandOverlay : public Component {
 public:
  void LateUpdate() override {
    const Screen& s = world().screen();
    const auto w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    ScreenDrawList& layer = world().Get<ScreenDrawList>();
    // Screen y grows upwards here, so the top band starts at the share left below it: on a screen
    // 1000 high it runs from 880 to 1000.
    const Rect band{0, h * (1 - kBandShare), w, h * kBandShare};
    layer.AddQuad(band, {0, 0, 0, 0.6f});
    layer.AddText("非表示中  Stage 1", band, h * 0.035f, {1, 1, 1, 1}, TextAnchor::kMiddleCenter);
  }
};

// Returns the renderer so that a caller can chain the settings that differ, such as SetShadow. The
// position and scale are local, so they are relative to parent when one is given.
MeshRenderer& AddShape(World& world, const char* name, PrimitiveType type, const Color& color, const Vector3& at,
                       const Vector3& scale, GameObject* parent = nullptr) {
  GameObject& o = world.CreateObject(name, parent);
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalScale(scale);
  o.AddComponent<MeshFilter>().SetPrimitive(type);
  MeshRenderer& r = o.AddComponent<MeshRenderer>();
  r.SetColor(color);
  return r;
}

// A flat strip along x at height y, as the line ribbon builds one.
void FillRibbon(Mesh& m, float x0, float x1, float z, float width) {
  m.Clear();
  const int segments = 8;
  for (int i = 0; i <= segments; ++i) {
    const float x = x0 + (x1 - x0) * static_cast<float>(i) / segments;
    m.vertices.push_back({x, 0, z - width / 2});
    m.vertices.push_back({x, 0, z + width / 2});
    m.normals.push_back(vec::kUp);
    m.normals.push_back(vec::kUp);
  }
  for (int i = 0; i < segments; ++i) {
    const int b = i * 2;
    // Even indices lie on the low z edge, odd ones on the high z edge. For b = 0 the triangles are
    // 1, 2, 0 and 1, 3, 2, which wind the same way; reversing one would turn its face away from
    // the other's.
    m.triangles.insert(m.triangles.end(), {b + 1, b + 2, b, b + 1, b + 3, b + 2});
  }
  ++m.revision;
}

}  // namespace

RenderTestScene BuildRenderTestScene(World& world, int line_points) {
  RegisterRenderComponents();
  ComponentRegistry::Instance().Add<BandOverlay>("BandOverlay");
  RenderTestScene scene;

  GameObject& cam = world.CreateObject("MainCamera");
  cam.transform().SetLocalPosition({0, 20, 0});
  cam.transform().SetLocalEulerAngles({90, 0, 0});
  scene.camera = &cam.AddComponent<Camera>();
  scene.camera->SetMain(true);
  scene.camera->SetOrthographic(true);
  scene.camera->SetOrthographicSize(8.0f);
  scene.camera->SetBackgroundColor({0.2f, 0.3f, 0.5f, 1});

  AddShape(world, "Ground", PrimitiveType::kPlane, kGround, {0, 0, 0}, {1, 1, 1.8f});
  const Color stone{0.62f, 0.62f, 0.66f, 1};
  // The y of each box is half its height, 1.5 for a scale of 3, which puts the foot of a centred
  // unit box on the ground.
  AddShape(world, "Tower", PrimitiveType::kBox, stone, {-3, 1.5f, 5}, {2, 3, 2}).SetShadow(true);
  AddShape(world, "Hut", PrimitiveType::kBox, {0.8f, 0.65f, 0.45f, 1}, {3, 1, 4.5f}, {1.5f, 2, 1.5f}).SetShadow(true);
  AddShape(world, "Wall", PrimitiveType::kBox, stone, {0, 0.75f, 5.6f}, {3, 1.5f, 1}).SetShadow(true);
  AddShape(world, "Post", PrimitiveType::kCylinder, {0.9f, 0.9f, 0.9f, 1}, {0, 1, 3}, {0.6f, 1, 0.6f}).SetShadow(true);

  const Color colours[] = {kRed, kBlue, kGreen, kPurple};
  const Vector3 spots[] = {{-2.5f, 1, 1.5f}, {2.5f, 1, 1.5f}, {-2.5f, 1, -2.5f}, {2.5f, 1, -2.5f}};
  for (int i = 0; i < 4; ++i) {
    MeshRenderer& ball = AddShape(world, "Ball", PrimitiveType::kSphere, colours[i], spots[i], {1.2f, 1.2f, 1.2f});
    ball.SetShadow(true);
    scene.balls.push_back(&ball);
  }

  GameObject& line = world.CreateObject("Line");
  for (int i = 0; i < line_points; ++i) {
    // Runs from 0 to 1 along the line; a single point sits in the middle, which also avoids
    // dividing by zero.
    const float t = line_points > 1 ? static_cast<float>(i) / static_cast<float>(line_points - 1) : 0.5f;
    // One full sine wave over the line: at t = 0.25 the point is at x -1.9 and z 0.4.
    const Vector3 at{-3.8f + 7.6f * t, 0.1f, -0.4f + 0.8f * std::sin(t * 6.2832f)};
    MeshRenderer& p = AddShape(world, "Point", PrimitiveType::kSphere, kLine, at, {0.25f, 0.25f, 0.25f}, &line);
    p.SetLit(false);
    scene.points.push_back(&p.gameObject());
  }

  GameObject& ribbon = world.CreateObject("Ribbon");
  // Slightly above the ground, so that the two flat surfaces do not share a height and flicker.
  ribbon.transform().SetLocalPosition({0, 0.02f, 0});
  FillRibbon(ribbon.AddComponent<MeshFilter>().mesh(), -3.5f, 3.5f, -4.5f, 0.5f);
  ribbon.AddComponent<MeshRenderer>().SetColor(kRibbon);
  ribbon.Require<MeshRenderer>().SetLit(false);
  scene.ribbon = &ribbon;

  GameObject& label = world.CreateObject("Label");
  label.transform().SetLocalPosition({0, 0.05f, -6.3f});
  label.transform().SetLocalEulerAngles({90, 0, 0});  // flat on the ground, read from above
  scene.label = &label.AddComponent<TextMesh>();
  scene.label->SetText("Vellura 表示中");
  scene.label->SetSize(0.9f);
  scene.label->SetColor({1, 1, 1, 1});

  world.CreateObject("Overlay").AddComponent<BandOverlay>();
  scene.emptyGround = {-4.0f, 0.0f, -7.5f};
  return scene;
}

}  // namespace vellura::test
