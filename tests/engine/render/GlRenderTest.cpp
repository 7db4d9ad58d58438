// Renders the test scene through OpenGL ES and looks at the pixels. Needs a
// display: each test skips when none opens (run under Xvfb to get one).
#if VELLURA_TEST_GL

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopRunner.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/DisplayError.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/gl/GlFramebuffer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/UiComponents.h"
#include "tests/engine/render/scene/RenderTestScene.h"
#include "tests/support/TestWorld.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace vellura::test {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct Pixel {
  int r, g, b;
  int Brightness() const { return r + g + b; }
};

// RGBA rows, top row first.
class Image {
 public:
  Image(int w, int h, std::vector<uint8_t> rgba) : w_(w), h_(h), rgba_(std::move(rgba)) {}
  // `x`, `y` in screen pixels from the bottom-left, as the camera reports them.
  Pixel At(float x, float y) const {
    const int px = std::clamp(static_cast<int>(x), 0, w_ - 1);
    const int row = std::clamp(h_ - 1 - static_cast<int>(y), 0, h_ - 1);
    const uint8_t* p = &rgba_[(static_cast<size_t>(row) * w_ + px) * 4];
    return {p[0], p[1], p[2]};
  }
  template <class F>
  int Count(int x0, int y0, int x1, int y1, F&& test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(At(static_cast<float>(x), static_cast<float>(y))) ? 1 : 0;
    return n;
  }

 private:
  int w_, h_;
  std::vector<uint8_t> rgba_;
};

// Which hue a pixel shows, with room for light and shade.
bool Looks(const Pixel& p, const Color& c) {
  const float scale = static_cast<float>(std::max({p.r, p.g, p.b})) / std::max({c.r, c.g, c.b});
  if (scale < 60.0f) return false;  // too dark to tell
  return std::abs(p.r - c.r * scale) < 45 && std::abs(p.g - c.g * scale) < 45 && std::abs(p.b - c.b * scale) < 45;
}

class GlRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      window = std::make_unique<DesktopWindow>(WindowOptions{"render test", 64, 64, false, false, false});
    } catch (const DisplayError& e) {
      GTEST_SKIP() << "no display (" << e.what() << "); run under xvfb-run to render";
    }
    NewWorld();
    renderer = std::make_unique<GlRenderer>();
    target = std::make_unique<GlFramebuffer>(kWidth, kHeight);
  }
  void TearDown() override {
    target.reset();
    renderer.reset();
    world.reset();
    window.reset();
  }
  // As the desktop runner does: the 2D layer records from the first frame on.
  void NewWorld() {
    world = MakeWorld();
    world->screen().SetSize(kWidth, kHeight);
    world->Get<ScreenDrawList>().SetRecording(true);
  }
  Image Render(int frames = 2) {
    for (int i = 0; i < frames; ++i) {
      world->Frame(1.0 / 60.0);
      target->Bind();
      renderer->Render(*world, kWidth, kHeight);
    }
    return Image(kWidth, kHeight, GlRenderer::ReadPixels(kWidth, kHeight));
  }
  Vector3 OnScreen(const Vector3& p) const { return scene.camera->WorldToScreenPoint(p); }

  std::unique_ptr<DesktopWindow> window;
  std::unique_ptr<World> world;
  std::unique_ptr<GlRenderer> renderer;
  std::unique_ptr<GlFramebuffer> target;
  RenderTestScene scene;
};

// Every object shows in its colour where the camera maths says it is.
TEST_F(GlRenderTest, ObjectsShowTheirColourWhereTheCameraPutsThem) {
  scene = BuildRenderTestScene(*world);
  const Image img = Render();
  const Color colours[] = {kRed, kBlue, kGreen, kPurple};
  for (int i = 0; i < 4; ++i) {
    const Vector3 at = OnScreen(scene.balls[i]->transform().position());
    const Pixel p = img.At(at.x, at.y);
    EXPECT_TRUE(Looks(p, colours[i])) << "ball " << i << " at " << at.x << "," << at.y << " is " << p.r << "," << p.g
                                      << "," << p.b;
  }
  const Vector3 ground = OnScreen(scene.emptyGround);
  EXPECT_TRUE(Looks(img.At(ground.x, ground.y), kGround));
  const Vector3 point = OnScreen(scene.points[scene.points.size() / 3]->transform().position());
  const Pixel lp = img.At(point.x, point.y);
  EXPECT_TRUE(Looks(lp, kLine)) << lp.r << "," << lp.g << "," << lp.b;
  EXPECT_NEAR(lp.Brightness(), (kLine.r + kLine.g + kLine.b) * 255, 12) << "line points are unlit: full colour";
  const Vector3 ribbon = OnScreen({0.3f, 0.02f, -4.5f});
  EXPECT_TRUE(Looks(img.At(ribbon.x, ribbon.y), kRibbon));
}

TEST_F(GlRenderTest, LitSurfacesAreShadedAndShadowsFallAlongTheLight) {
  RenderSettings light;
  light.lightDirection = {0.3f, -1.0f, 0.45f};  // towards +x and +z as it falls
  world->Get<RenderScene>().SetSettings(light);
  scene = BuildRenderTestScene(*world);
  const Image img = Render();
  // The ball's lit side is brighter than the side facing away from the light.
  MeshRenderer& ball = *scene.balls[0];
  const Vector3 c = ball.transform().position();
  const Vector3 towards = OnScreen(c + Vector3{-0.4f, 0, -0.3f});
  const Vector3 away = OnScreen(c + Vector3{0.4f, 0, 0.3f});
  EXPECT_GT(img.At(towards.x, towards.y).Brightness(), img.At(away.x, away.y).Brightness() + 40);
  // The shadow falls beside the ball, away from the light, and not on the other side.
  const Vector3 shade = OnScreen({c.x + 0.55f, 0, c.z + 0.75f});
  const Vector3 lit = OnScreen({c.x - 0.75f, 0, c.z - 0.75f});
  const Vector3 open = OnScreen(scene.emptyGround);
  const int ground = img.At(open.x, open.y).Brightness();
  EXPECT_LT(img.At(shade.x, shade.y).Brightness(), ground * 0.85f);
  EXPECT_NEAR(img.At(lit.x, lit.y).Brightness(), ground, 6);
}

// Two posts whose shadows cross: the crossing is no darker than either shadow,
// and a roof in the shadow's path stays lit (shadows lie on the ground only).
TEST_F(GlRenderTest, OverlappingShadowsDarkenOnceAndOnlyTheGround) {
  RenderSettings light;
  light.lightDirection = {1.0f, -1.0f, 0.0f};  // shadows run along +x, as long as the caster is tall
  world->Get<RenderScene>().SetSettings(light);
  scene = BuildRenderTestScene(*world);
  auto post = [&](const Vector3& at, const Vector3& size) {
    GameObject& o = world->CreateObject("Post");
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(size);
    o.AddComponent<MeshFilter>().SetPrimitive(PrimitiveType::kBox);
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    r.SetColor({0.9f, 0.9f, 0.9f, 1});
    r.SetShadow(true);
    return &r;
  };
  post({-3.5f, 1.5f, -6.0f}, {0.4f, 3, 1.2f});     // shadow from x -3.3 to -0.3, z -6.6..-5.4
  post({-2.0f, 0.5f, -5.0f}, {0.4f, 1, 1.6f});     // shadow from x -1.8 to -0.8, z -5.8..-4.2
  post({-1.2f, 0.3f, -6.0f}, {0.6f, 0.6f, 0.6f});  // a low roof in the tall post's shadow
  scene.label->gameObject().SetActive(false);
  const Image img = Render();
  auto brightness = [&](float x, float z) {
    const Vector3 p = OnScreen({x, 0, z});
    return img.At(p.x, p.y).Brightness();
  };
  const int ground = brightness(-4.0f, -7.5f);
  const int single = brightness(-2.8f, -6.3f);
  const int both = brightness(-1.3f, -5.6f);
  EXPECT_LT(single, ground * 0.85f);
  EXPECT_NEAR(both, single, 6) << "the crossing of two shadows";
  const Vector3 roof = OnScreen({-1.2f, 0.6f, -6.0f});
  RenderSettings none = light;
  none.shadowAlpha = 0.0f;
  world->Get<RenderScene>().SetSettings(none);
  const Image unshadowed = Render();
  EXPECT_NEAR(img.At(roof.x, roof.y).Brightness(), unshadowed.At(roof.x, roof.y).Brightness(), 6);
  const Vector3 spot = OnScreen({-2.8f, 0, -6.3f});
  EXPECT_NEAR(unshadowed.At(spot.x, spot.y).Brightness(), ground, 6) << "without shadows the ground is even";
}

// The ground's patterns lie in world units: lawn stripes 2 wide, paving joints every 1.
TEST_F(GlRenderTest, PatternsPaintTheGroundInWorldUnits) {
  scene = BuildRenderTestScene(*world);
  MeshRenderer& ground = *world->Find("Ground")->GetComponent<MeshRenderer>();
  ground.SetPattern(SurfacePattern::kLawn);
  Image img = Render();
  auto at = [&](const Image& i, float x, float z) {
    const Vector3 p = OnScreen({x, 0, z});
    return i.At(p.x, p.y).Brightness();
  };
  // Stripes: x in [-4, -2) and [-2, 0) differ; the same stripe 0.5 apart in z looks the same.
  EXPECT_GT(std::abs(at(img, -3.0f, -7.5f) - at(img, -1.0f, -7.5f)), 20);
  EXPECT_NEAR(at(img, -3.0f, -7.5f), at(img, -3.0f, -7.0f), 3);
  EXPECT_TRUE(Looks(img.At(OnScreen(scene.emptyGround).x, OnScreen(scene.emptyGround).y), kGround))
      << "a pattern shades the colour, it does not replace it";
  ground.SetPattern(SurfacePattern::kPaving);
  img = Render();
  EXPECT_LT(at(img, -3.0f, -7.5f), at(img, -3.5f, -7.5f) - 30) << "a joint at x = -3";
}

// A tall block between a label and the camera does not hide it.
TEST_F(GlRenderTest, LabelsShowOverWhatStandsBetweenThemAndTheCamera) {
  scene = BuildRenderTestScene(*world);
  GameObject& block = world->CreateObject("Block");
  block.transform().SetLocalPosition(scene.label->transform().position() + Vector3{0, 3, 0});
  block.transform().SetLocalScale({8, 1, 1.5f});
  block.AddComponent<MeshFilter>().SetPrimitive(PrimitiveType::kBox);
  block.AddComponent<MeshRenderer>().SetColor({0.2f, 0.2f, 0.25f, 1});
  const Image img = Render();
  auto white = [](const Pixel& p) { return p.r > 200 && p.g > 200 && p.b > 200; };
  const Vector3 label = OnScreen(scene.label->transform().position());
  const int x = static_cast<int>(label.x), y = static_cast<int>(label.y);
  EXPECT_TRUE(Looks(img.At(x - 200, y), {0.2f, 0.2f, 0.25f, 1})) << "the block covers the label's place";
  EXPECT_GT(img.Count(x - 150, y - 20, x + 150, y + 20, white), 200);
}

// A label ringed in black shows dark pixels just outside its letters; without
// the ring the same place shows the ground.
TEST_F(GlRenderTest, LabelOutlinesRingTheLetters) {
  scene = BuildRenderTestScene(*world);
  auto dark = [](const Pixel& p) { return p.Brightness() < 120; };
  const Vector3 label = OnScreen(scene.label->transform().position());
  const int x = static_cast<int>(label.x), y = static_cast<int>(label.y);
  const int plain = Render().Count(x - 150, y - 25, x + 150, y + 25, dark);
  scene.label->SetOutline({0, 0, 0, 1});
  const int ringed = Render().Count(x - 150, y - 25, x + 150, y + 25, dark);
  EXPECT_LT(plain, 20);
  EXPECT_GT(ringed, 300);
}

TEST_F(GlRenderTest, LabelsAndTheScreenLayerShowText) {
  scene = BuildRenderTestScene(*world);
  const Image img = Render();
  auto white = [](const Pixel& p) { return p.r > 200 && p.g > 200 && p.b > 200; };
  // The label on the ground: white ink inside its block, none in the empty ground beside it.
  const Vector3 label = OnScreen(scene.label->transform().position());
  const int x = static_cast<int>(label.x), y = static_cast<int>(label.y);
  EXPECT_GT(img.Count(x - 150, y - 20, x + 150, y + 20, white), 200);
  // The band: darkened background with white text in it.
  const int band_bottom = static_cast<int>(kHeight * (1 - kBandShare));
  EXPECT_GT(img.Count(0, band_bottom, kWidth, kHeight, white), 300);
  const Pixel band = img.At(5, kHeight - 5);
  const Pixel sky = img.At(5, band_bottom - 5);  // below the band: ground seen without it
  EXPECT_LT(band.Brightness(), sky.Brightness() / 2);
}

// Two thousand line points cost no more draw calls than sixty.
TEST_F(GlRenderTest, DrawCallsFollowKindsNotObjects) {
  scene = BuildRenderTestScene(*world, 60);
  Render(1);
  const int few = renderer->stats().drawCalls;
  NewWorld();
  scene = BuildRenderTestScene(*world, 2000);
  const Image img = Render(1);
  EXPECT_EQ(renderer->stats().drawCalls, few);
  EXPECT_GE(renderer->stats().instances, 2000u);
  // 5 mesh batches (plane, boxes, cylinder, lit balls, unlit points) + the ribbon,
  // the three casting kinds (boxes, cylinder, balls) into the shadow mask, labels
  // and the 2D layer.
  EXPECT_EQ(few, 11);
}

// The renderer keeps each batch's instances on the GPU and sends what changed: a
// line that grows frame by frame, with a point moved on the way, must look as a
// renderer that sees the scene for the first time draws it.
TEST_F(GlRenderTest, AGrowingLineShowsAsAFreshRendererDrawsIt) {
  scene = BuildRenderTestScene(*world);
  Render(1);
  GameObject& point = *scene.points.back();
  GameObject& line = *point.parent();
  for (int i = 1; i <= 40; ++i) {
    GameObject& copy = world->Instantiate(point, &line);
    copy.transform().SetLocalPosition(point.transform().localPosition() + Vector3{-0.05f * i, 0, 0.04f * i});
    if (i == 20) scene.points.front()->transform().SetLocalPosition({0.4f, 0.05f, -3.0f});
    Render(1);
  }
  const std::vector<uint8_t> kept = GlRenderer::ReadPixels(kWidth, kHeight);
  renderer = std::make_unique<GlRenderer>();
  target->Bind();
  renderer->Render(*world, kWidth, kHeight);
  EXPECT_TRUE(kept == GlRenderer::ReadPixels(kWidth, kHeight));
}

TEST_F(GlRenderTest, CamerasDrawInOrderOfDepthAndTheFirstClears) {
  scene = BuildRenderTestScene(*world);
  // A second camera, drawn later, looking at nothing: it must keep the first one's picture.
  GameObject& extra = world->CreateObject("Extra");
  extra.transform().SetLocalPosition({500, 500, 500});
  Camera& late = extra.AddComponent<Camera>();
  late.SetDepth(5);
  late.SetBackgroundColor({1, 0, 1, 1});
  Image img = Render();
  const Vector3 at = OnScreen(scene.balls[0]->transform().position());
  EXPECT_TRUE(Looks(img.At(at.x, at.y), kRed));
  EXPECT_EQ(renderer->stats().cameras, 2);
  // Made the earlier one, it clears with its own colour and the stage camera draws over it.
  late.SetDepth(-5);
  img = Render();
  EXPECT_TRUE(Looks(img.At(at.x, at.y), kRed));
}

TEST_F(GlRenderTest, ABadRunTimeMeshIsReportedOnceAndSkipped) {
  scene = BuildRenderTestScene(*world);
  Mesh& mesh = scene.ribbon->Require<MeshFilter>().mesh();
  mesh.triangles.push_back(999);
  mesh.triangles.push_back(0);
  mesh.triangles.push_back(1);
  ++mesh.revision;
  const Image img = Render(3);
  int errors = 0;
  for (const LogLine& l : world->log().lines())
    if (l.text.find("cannot be drawn") != std::string::npos) ++errors;
  EXPECT_EQ(errors, 1);
  const Vector3 ribbon = OnScreen({0.3f, 0.02f, -4.5f});
  EXPECT_FALSE(Looks(img.At(ribbon.x, ribbon.y), kRibbon));
  const Vector3 ball = OnScreen(scene.balls[1]->transform().position());
  EXPECT_TRUE(Looks(img.At(ball.x, ball.y), kBlue)) << "the rest still draws";
}

// The canvases of the user interface draw over the scene, in tree order.
TEST_F(GlRenderTest, CanvasesDrawOverTheScene) {
  RegisterUiComponents();
  scene = BuildRenderTestScene(*world);
  // A panel in the lower-left quarter, a text field on it, and a small green square
  // drawn over the panel's corner.
  SceneLoader::LoadText(*world, R"({"objects": [{"name": "UI", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "components": [
         {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [0.5, 0.25], "sizeDelta_": [0, 0]},
         {"type": "Image", "color_": [0.1, 0.1, 0.4, 1]}],
       "children": [
         {"name": "Label", "components": [
            {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [1, 1], "sizeDelta_": [0, 0]},
            {"type": "Text", "text_": "表示中", "fontSize_": 60, "color_": [1, 1, 1, 1], "alignment_": "MiddleCenter"}]},
         {"name": "Corner", "components": [
            {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [0, 0], "pivot_": [0, 0],
             "sizeDelta_": [40, 40]},
            {"type": "Image", "color_": [0, 1, 0, 1]}]}]}]}]})",
                        "ui.json", ".");
  const Image img = Render();
  auto white = [](const Pixel& p) { return p.r > 200 && p.g > 200 && p.b > 200; };
  EXPECT_TRUE(Looks(img.At(10, kHeight * 0.2f), {0.1f, 0.1f, 0.4f, 1})) << "the panel covers the ground";
  EXPECT_GT(img.Count(kWidth / 8, kHeight / 12, kWidth * 3 / 8, kHeight * 2 / 12, white), 300) << "its text";
  EXPECT_TRUE(Looks(img.At(20, 20), {0, 1, 0, 1})) << "the later sibling draws on top";
  EXPECT_TRUE(Looks(img.At(kWidth * 0.75f, 20), kGround)) << "outside the panel the scene shows";
}

// A picture shows its texels tinted by the image's colour; one that is missing or
// damaged is reported once and shows as a plain quad in its colour.
TEST_F(GlRenderTest, PicturesShowTheirTexelsAndABadOneAPlainQuad) {
  const std::string data = TempDir("pictures");
  std::filesystem::create_directories(data + "/images");
  // Left half red, right half clear; rows top first.
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) rgba.insert(rgba.end(), {255, 0, 0, static_cast<uint8_t>(x < 4 ? 255 : 0)});
  stbi_write_png((data + "/images/half.png").c_str(), 8, 8, 4, rgba.data(), 8 * 4);
  std::ofstream(data + "/images/broken.png") << "not a picture";
  WorldOptions options;
  options.echo_log = false;
  options.data_dir = data;
  world = std::make_unique<World>(options);
  world->screen().SetSize(kWidth, kHeight);
  world->Get<ScreenDrawList>().SetRecording(true);
  RegisterUiComponents();
  SceneLoader::LoadText(*world, R"({"objects": [{"name": "UI", "components": [{"type": "Canvas"}], "children": [
      {"name": "Back", "components": [
         {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [1, 1], "sizeDelta_": [0, 0]},
         {"type": "Image", "color_": [0, 0, 1, 1]}]},
      {"name": "Half", "components": [
         {"type": "RectTransform", "anchorMin_": [0, 0.5], "anchorMax_": [1, 1], "sizeDelta_": [0, 0]},
         {"type": "Image", "color_": [1, 1, 0, 1], "sprite_": "half"}]},
      {"name": "Broken", "components": [
         {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [0.5, 0.25], "sizeDelta_": [0, 0]},
         {"type": "Image", "color_": [0, 1, 0, 1], "sprite_": "broken"}]},
      {"name": "Missing", "components": [
         {"type": "RectTransform", "anchorMin_": [0.5, 0], "anchorMax_": [1, 0.25], "sizeDelta_": [0, 0]},
         {"type": "Image", "color_": [1, 1, 1, 1], "sprite_": "missing"}]}]}]})",
                        "ui.json", ".");
  const Image img = Render(3);
  EXPECT_TRUE(Looks(img.At(kWidth * 0.25f, kHeight * 0.75f), {1, 0, 0, 1})) << "red tinted yellow stays red";
  EXPECT_TRUE(Looks(img.At(kWidth * 0.75f, kHeight * 0.75f), {0, 0, 1, 1})) << "clear texels show what is behind";
  EXPECT_TRUE(Looks(img.At(kWidth * 0.25f, kHeight * 0.1f), {0, 1, 0, 1})) << "a damaged picture: its colour";
  const Pixel missing = img.At(kWidth * 0.75f, kHeight * 0.1f);
  EXPECT_GT(missing.Brightness(), 3 * 240) << "a missing picture: its colour";
  int reports = 0;
  for (const LogLine& line : world->log().lines()) {
    const bool broken = line.text.find("broken.png") != std::string::npos;
    const bool absent = line.text.find("missing.png") != std::string::npos;
    reports += broken || absent ? 1 : 0;
  }
  EXPECT_EQ(reports, 2) << "one line for each bad picture, over three frames";
}

// The path behind `vellura --screenshot FILE --frames N`.
TEST(ScreenshotTest, WritesThePngOfTheLastFrame) {
  try {
    DesktopWindow probe(WindowOptions{"probe", 16, 16, false, false, false});
  } catch (const DisplayError& e) {
    GTEST_SKIP() << "no display (" << e.what() << ")";
  }
  auto world = MakeWorld();
  RenderTestScene scene = BuildRenderTestScene(*world);
  const std::string file = TempDir("shot") + "/stage.png";
  RunOptions options;
  options.screenshot = file;
  options.frames = 3;
  options.width = 360;
  options.height = 640;
  ASSERT_EQ(RunDesktop(*world, options), 0) << (world->log().lines().empty() ? "" : world->log().lines().back().text);
  EXPECT_EQ(world->time().FrameCount(), 3);
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 3);
  ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
  EXPECT_EQ(w, 360);
  EXPECT_EQ(h, 640);
  int distinct_rows = 0;  // not one flat colour
  for (int y = 1; y < h; ++y) distinct_rows += std::memcmp(pixels + y * w * 3, pixels, w * 3) != 0 ? 1 : 0;
  EXPECT_GT(distinct_rows, h / 2);
  stbi_image_free(pixels);

  options.screenshot = "/nonexistent-folder/stage.png";
  EXPECT_EQ(RunDesktop(*world, options), 1);
  EXPECT_NE(world->log().lines().back().text.find("/nonexistent-folder"), std::string::npos);
  options.screenshot = file;
  options.frames = 0;
  EXPECT_EQ(RunDesktop(*world, options), 1);
}

}  // namespace
}  // namespace vellura::test

#endif  // VELLURA_TEST_GL
