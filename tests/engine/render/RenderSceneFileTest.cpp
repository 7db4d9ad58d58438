/*
 * Loads scene JSON into a fresh world and reads the render components back through their getters,
 * to pin down which spellings of a field are accepted and what an error message has to name. Scene
 * text goes through Load, or through LoadError where the load is meant to fail. Render settings
 * take another path: they are put in the world's settings and come back from
 * RenderScene::settings(). The last test skips JSON and checks which parts of a render component
 * survive Instantiate.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderScene.h"
#include "engine/render/TextMesh.h"
#include "tests/support/SceneErrors.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

class RenderSceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRenderComponents();
    world = MakeWorld();
  }
  void Load(const std::string& text) { SceneLoader::LoadText(*world, text, "scene.json", "."); }
  // Returns the text SceneErrorOf yields for a load, so a test can search it for the parts that
  // matter instead of matching a whole message.
  std::string LoadError(const std::string& text) {
    return SceneErrorOf([&] { Load(text); });
  }
  std::unique_ptr<World> world;
};

TEST_F(RenderSceneFileTest, ReadsEveryRenderField) {
  world->settings()["render"] = {{"shadowPlaneY", 0.25}, {"lightDirection", {0, -1, 0}}};
  Load(R"({"objects": [
      {"name": "Use", "children": [{"name": "MainCamera", "rotation": [90, 0, 0], "components": [
        {"type": "Camera", "orthographic_": true, "orthographicSize_": 6.5, "fieldOfView_": 40,
         "nearClipPlane_": 0.5, "farClipPlane_": 200, "depth_": -1, "backgroundColor_": "#203040", "main_": true}]}]},
      {"name": "Helicopter", "components": [
        {"type": "MeshFilter", "primitive_": "capsule"},
        {"type": "MeshRenderer", "color_": [1, 0, 0], "lit_": false, "shadow_": true,
         "outline_": {"color": "#14161c", "offset": [0, 0.005, 0], "scale": [1.32, 0.04, 1.32]}}]},
      {"name": "Plain", "components": [{"type": "MeshRenderer", "outline_": null}]},
      {"name": "Sign", "components": [
        {"type": "TextMesh", "text_": "表示中", "color_": [1, 1, 0, 0.5], "size_": 0.8, "anchor_": "LowerRight"}]},
      {"name": "Sign2", "components": [{"type": "TextMesh", "anchor_": 1}]}]})");
  Camera& cam = world->Child("Use/MainCamera").Require<Camera>();
  EXPECT_EQ(Camera::Main(*world).get(), &cam);
  EXPECT_TRUE(cam.orthographic());
  EXPECT_FLOAT_EQ(cam.orthographicSize(), 6.5f);
  EXPECT_FLOAT_EQ(cam.fieldOfView(), 40.0f);
  EXPECT_FLOAT_EQ(cam.nearClipPlane(), 0.5f);
  EXPECT_FLOAT_EQ(cam.farClipPlane(), 200.0f);
  EXPECT_FLOAT_EQ(cam.depth(), -1.0f);
  // The last hex pair is blue: 0x40 is 64, and 64 / 255 is about 0.251.
  EXPECT_NEAR(cam.backgroundColor().b, 0x40 / 255.0f, 1e-3f);
  EXPECT_EQ(world->Child("Helicopter").Require<MeshFilter>().primitive(), PrimitiveType::kCapsule);
  const MeshRenderer& r = world->Child("Helicopter").Require<MeshRenderer>();
  EXPECT_FALSE(r.lit());
  EXPECT_TRUE(r.shadow());
  // The scene gives three numbers for this colour, so alpha falls back to 1.
  EXPECT_EQ(r.color(), (Color{1, 0, 0, 1}));
  ASSERT_TRUE(r.outline().exists());
  EXPECT_NEAR(r.outline().look().color.r, 0x14 / 255.0f, 1e-6f);
  EXPECT_EQ(r.outline().look().offset, (Vector3{0, 0.005f, 0}));
  EXPECT_EQ(r.outline().look().scale, (Vector3{1.32f, 0.04f, 1.32f}));
  // An outline_ of null is accepted and means no outline; it is not an error.
  EXPECT_FALSE(world->Child("Plain").Require<MeshRenderer>().outline().exists());
  const TextMesh& t = world->Child("Sign").Require<TextMesh>();
  EXPECT_EQ(t.text(), "表示中");
  EXPECT_EQ(t.anchor(), TextAnchor::kLowerRight);
  EXPECT_FLOAT_EQ(t.size(), 0.8f);
  // Anchors may be written by name or by number; 1 stands for the upper centre.
  EXPECT_EQ(world->Child("Sign2").Require<TextMesh>().anchor(), TextAnchor::kUpperCenter);
  EXPECT_FLOAT_EQ(world->Get<RenderScene>().settings().shadowPlaneY, 0.25f);
  EXPECT_EQ(world->Get<RenderScene>().settings().lightDirection, (Vector3{0, -1, 0}));
}

TEST_F(RenderSceneFileTest, NamesTheBadValue) {
  const std::string bad_primitive = LoadError(R"({"objects": [{"name": "A", "components": [
      {"type": "MeshFilter", "primitive_": "cube"}]}]})");
  EXPECT_NE(bad_primitive.find("unknown primitive 'cube'"), std::string::npos) << bad_primitive;
  EXPECT_NE(bad_primitive.find("primitive_"), std::string::npos) << bad_primitive;
  const std::string bad_anchor = LoadError(R"({"objects": [{"name": "B", "components": [
      {"type": "TextMesh", "anchor_": 9}]}]})");
  // The anchors are numbered from 0, so 9 is the first number past the end, and the message gives
  // the valid range.
  EXPECT_NE(bad_anchor.find("0..8"), std::string::npos) << bad_anchor;
  // Three ways to spoil an outline: a bare string in place of an object, a key the outline does
  // not know, and a scale with two numbers instead of three.
  for (const char* outline : {R"("#000000")", R"({"colour": "#000000"})", R"({"scale": [1, 2]})"}) {
    const std::string bad_outline = LoadError(std::string(R"({"objects": [{"name": "D", "components": [
        {"type": "MeshRenderer", "outline_": )") +
                                              outline + "}]}]}");
    EXPECT_NE(bad_outline.find("outline_"), std::string::npos) << outline << ": " << bad_outline;
  }
  EXPECT_NE(LoadError(R"({"objects": [{"name": "C", "components": [
      {"type": "TextMesh", "anchor_": "Middle"}]}]})")
                .find("unknown text anchor 'Middle'"),
            std::string::npos);
}

// Bad light settings are reported once and the defaults stay.
TEST_F(RenderSceneFileTest, BadRenderSettingsKeepTheDefaults) {
  world->settings()["render"] = {{"shadowAlpha", "dark"}};
  const RenderSettings& s = world->Get<RenderScene>().settings();
  EXPECT_FLOAT_EQ(s.shadowAlpha, RenderSettings{}.shadowAlpha);
  // A second read of the same bad settings must not log again, so the error count below stays at
  // 1.
  world->Get<RenderScene>().settings();
  EXPECT_EQ(world->log().CountErrors(), 1);
  EXPECT_NE(world->log().lines().back().text.find("settings.render.shadowAlpha"), std::string::npos)
      << world->log().lines().back().text;
}

// Copies of a template keep the render fields (the line points are copies).
TEST_F(RenderSceneFileTest, CopiesKeepTheFieldsButNotTheRunTimeMesh) {
  GameObject& source = world->CreateObject("Point");
  source.AddComponent<MeshFilter>().SetPrimitive(PrimitiveType::kSphere);
  // Has the source build its run-time mesh first; without this the null sharedMesh() of the copy
  // would prove nothing.
  source.Require<MeshFilter>().mesh();
  source.AddComponent<MeshRenderer>().SetColor({0, 1, 0, 1});
  const Outline rim({{0, 0, 0, 1}, {0, 0.01f, 0}, {1.5f, 0.1f, 1.5f}});
  source.Require<MeshRenderer>().SetOutline(rim);
  GameObject& copy = world->Instantiate(source);
  EXPECT_EQ(copy.Require<MeshFilter>().primitive(), PrimitiveType::kSphere);
  EXPECT_EQ(copy.Require<MeshFilter>().sharedMesh(), nullptr);
  EXPECT_EQ(copy.Require<MeshRenderer>().color(), (Color{0, 1, 0, 1}));
  EXPECT_EQ(copy.Require<MeshRenderer>().outline(), rim);
  // Outlines compare by their look: this one is built separately from equal values and still
  // equals rim, while a y offset of 0.02 against 0.01 makes the next one differ.
  EXPECT_EQ(Outline({{0, 0, 0, 1}, {0, 0.01f, 0}, {1.5f, 0.1f, 1.5f}}), rim) << "one look is kept once";
  EXPECT_FALSE(Outline({{0, 0, 0, 1}, {0, 0.02f, 0}, {1.5f, 0.1f, 1.5f}}) == rim);
  // Source and copy are both listed, so the copy's renderer has joined the render scene too.
  EXPECT_EQ(world->Get<RenderScene>().renderers().size(), 2u);
}

}  // namespace
}  // namespace vellura::test
