// The four colours as the real scene paints them: every pair stays apart for a
// colour-blind player, every coloured thing stands out from the lawn, by its
// own shade or by the dark outline under it, and the moving hazards wear none of them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/TextMesh.h"
#include "game/gameplay/ColorTemplates.h"
#include "game/gameplay/DrawLine.h"
#include "tests/support/ColorVision.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

using Rgb = ColorVision::Rgb;
using Deficiency = ColorVision::Deficiency;

constexpr std::array<const char*, 4> kColours = {"Red", "Blue", "Green", "Purple"};
constexpr const char* kView = "App/GameMain/GameView/";
// The lawn pattern darkens the ground to 0.975 and lightens it to 1.032 (stripes and checker).
constexpr double kDarkestLawn = 0.975, kLightestLawn = 1.032;
constexpr double kApart = 20.0;    // CIEDE2000 between any two colours, for every viewer
constexpr double kStandOut = 3.0;  // contrast against the ground

Rgb ToRgb(const Color& c) { return {c.r, c.g, c.b}; }

Rgb Scaled(const Rgb& c, double k) {
  return {std::min(c[0] * k, 1.0), std::min(c[1] * k, 1.0), std::min(c[2] * k, 1.0)};
}

TEST(ColorVisionTest, KnownValues) {
  // Sharma, Wu and Dalal's test pairs.
  struct Pair {
    ColorVision::Lab a, b;
    double difference;
  };
  const std::vector<Pair> pairs = {
      {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
      {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
      {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
      {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
  };
  for (const Pair& p : pairs) {
    EXPECT_NEAR(ColorVision::Ciede2000(p.a, p.b), p.difference, 1e-4);
    EXPECT_NEAR(ColorVision::Ciede2000(p.b, p.a), p.difference, 1e-4);
  }
  const ColorVision::Lab white = ColorVision::ToLab({1.0, 1.0, 1.0});
  EXPECT_NEAR(white[0], 100.0, 1e-3);
  EXPECT_NEAR(white[1], 0.0, 1e-2);
  EXPECT_NEAR(ColorVision::ContrastRatio({1, 1, 1}, {0, 0, 0}), 21.0, 1e-9);
  EXPECT_NEAR(ColorVision::ToSrgb(ColorVision::ToLinear(0.5)), 0.5, 1e-12);
  // Red and green, one olive for a deuteranope; grey stays grey for everyone.
  EXPECT_LT(ColorVision::Difference({0.8, 0.1, 0.1}, {0.45, 0.5, 0.1}, Deficiency::kDeuteranopia), 12.0);
  for (const Deficiency d : ColorVision::kDeficiencies) {
    const Rgb grey = ColorVision::Simulate({0.5, 0.5, 0.5}, d);
    for (double c : grey) EXPECT_NEAR(c, 0.5, 2e-3) << ColorVision::Name(d);
  }
}

class ColourPaletteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SessionOptions options;
    options.data_dir = DataDir();
    options.save_dir = TempDir("palette");
    options.echo_log = false;
    session_ = std::make_unique<GameSession>(options);
  }
  World& world() { return session_->world(); }
  GameObject& At(const std::string& path) {
    Ref<GameObject> found = world().Find(kView + path);
    if (!found) throw std::runtime_error("no " + path);
    return *found;
  }
  const MeshRenderer& RendererAt(const std::string& path) { return At(path).Require<MeshRenderer>(); }
  // The template the game copies for colour `index`, looked up as the game looks
  // it up: a helicopter's or a person's by ColorTemplates, a line point's from the
  // line drawing's own table once the game has started.
  const GameObject& Template(const std::string& controller, int index) {
    ColorTemplates::Array org;
    ColorTemplates::Find(org, At(controller + "/Sources"));
    return ColorTemplates::Of(org, index, controller.c_str());
  }
  const GameObject& LineTemplate(int index) {
    DrawLine& draw = At("DrawLine").Require<DrawLine>();
    for (int i = 0; i < 300 && !draw.isinit_; ++i) session_->Frame(1.0 / 60.0, {});
    if (!draw.isinit_) throw std::runtime_error("the game did not start");
    return *draw.line_base_.at(static_cast<size_t>(index));
  }
  const MeshRenderer& Body(int index) {
    return Template("HelicopterControl", index).Child("Tilt/Body").Require<MeshRenderer>();
  }

  // What a lit surface facing the light shows of `c`, as the mesh shader lights it.
  Rgb FullyLit(const Rgb& c) {
    const RenderSettings& s = world().Get<RenderScene>().settings();
    const Vector3 to = -vec::Normalized(s.lightDirection);
    const Rgb ambient = ToRgb(s.ambientColor), light = ToRgb(s.lightColor);
    Rgb out{};
    for (int i = 0; i < 3; ++i) out[i] = std::min(c[i] * (ambient[i] * (0.8 + 0.25 * to.y) + light[i]), 1.0);
    return out;
  }
  Rgb Shown(const MeshRenderer& r) { return r.lit() ? FullyLit(ToRgb(r.color())) : ToRgb(r.color()); }

  // The shade of each colour index: the helicopter body, fully lit.
  std::array<Rgb, 4> Shades() {
    std::array<Rgb, 4> out{};
    for (int i = 0; i < 4; ++i) out[i] = Shown(Body(i));
    return out;
  }
  Rgb Ground() { return ToRgb(RendererAt("Ground").color()); }

  // Every mesh painted in colour `index`'s authored shade under `root`.
  void ForEachColoured(const GameObject& root, const Color& shade,
                       const std::function<void(const GameObject&, const MeshRenderer&)>& visit) {
    if (Ref<MeshRenderer> r = root.GetComponent<MeshRenderer>()) {
      const Color c = r->color();
      if (c.r == shade.r && c.g == shade.g && c.b == shade.b) visit(root, *r);
    }
    for (int i = 0; i < root.childCount(); ++i) ForEachColoured(root.GetChild(i), shade, visit);
  }
  // The worst contrast of `c` against the lawn's lightest cell and its darkest in shadow.
  double WorstContrastOnGround(const Rgb& c) {
    const double shadow = 1.0 - world().Get<RenderScene>().settings().shadowAlpha;
    double worst = 1e9;
    for (double k : {kDarkestLawn * shadow, kLightestLawn})
      worst = std::min(worst, ColorVision::ContrastRatio(c, Scaled(Ground(), k)));
    return worst;
  }

  std::unique_ptr<GameSession> session_;
};

TEST_F(ColourPaletteTest, EveryPairOfColoursStaysApartForEveryViewer) {
  const std::array<Rgb, 4> lit = Shades();
  std::array<Rgb, 4> line{};
  for (int i = 0; i < 4; ++i) line[i] = Shown(LineTemplate(i).Require<MeshRenderer>());
  for (const auto& [what, shades] : {std::pair{"helicopters and people", lit}, std::pair{"lines", line}}) {
    for (const Deficiency d :
         {Deficiency::kNone, Deficiency::kProtanopia, Deficiency::kDeuteranopia, Deficiency::kTritanopia}) {
      for (size_t a = 0; a < 4; ++a)
        for (size_t b = a + 1; b < 4; ++b)
          EXPECT_GE(ColorVision::Difference(shades[a], shades[b], d), kApart)
              << what << ": " << kColours[a] << " and " << kColours[b] << " under " << ColorVision::Name(d);
    }
  }
}

// The moving hazards wear warning colours of their own: no part of them can be
// taken for one of the four colours, by any viewer.
TEST_F(ColourPaletteTest, NoMovingHazardWearsOneOfTheFourColours) {
  const std::array<Rgb, 4> lit = Shades();
  int checked = 0;
  for (const char* kind : {"Patrol", "Gate"}) {
    for (const Ref<MeshRenderer>& part :
         At(std::string("StageControl/Hazards/") + kind).GetComponentsInChildren<MeshRenderer>(true)) {
      ++checked;
      for (const Deficiency d :
           {Deficiency::kNone, Deficiency::kProtanopia, Deficiency::kDeuteranopia, Deficiency::kTritanopia})
        for (size_t i = 0; i < 4; ++i)
          EXPECT_GE(ColorVision::Difference(Shown(*part), lit[i], d), kApart)
              << part->gameObject().Path() << " and " << kColours[i] << " under " << ColorVision::Name(d);
    }
  }
  EXPECT_GE(checked, 8) << "the hazard templates were not found";
}

// One shade per colour: the helicopter, its people, its line, the pre-drawn lines
// and the people's labels all wear the body's shade, so the test above covers them.
TEST_F(ColourPaletteTest, EachColourIsOneShadeEverywhere) {
  for (int i = 0; i < 4; ++i) {
    const Color body = Body(i).color();
    const GameObject& person = Template("CharacterControl", i);
    EXPECT_EQ(person.Child("Model/Body").Require<MeshRenderer>().color(), body) << kColours[i];
    EXPECT_EQ(person.Child("Texts/Text01/Plate").Require<MeshRenderer>().color(), body) << kColours[i];
    EXPECT_EQ(LineTemplate(i).Require<MeshRenderer>().color(), body) << kColours[i];
  }
  GameObject& priors = At("DrawLine/Priors");
  int seen = 0;
  for (int s = 0; s < priors.childCount(); ++s) {
    GameObject& stage = priors.GetChild(s);
    for (int l = 0; l < stage.childCount(); ++l) {
      GameObject& line = stage.GetChild(l);
      for (int p = 0; p < line.childCount(); ++p, ++seen) {
        EXPECT_EQ(line.GetChild(p).Require<MeshRenderer>().color(),
                  RendererAt("DrawLine/Sources/Line" + line.name()).color())
            << line.GetChild(p).Path();
      }
    }
  }
  EXPECT_GT(seen, 100) << "the pre-drawn lines were not found";
}

TEST_F(ColourPaletteTest, EveryColouredThingStandsOutFromTheGround) {
  int checked = 0;
  for (int i = 0; i < 4; ++i) {
    const Color shade = Body(i).color();
    const std::vector<const GameObject*> roots = {&Template("HelicopterControl", i), &Template("CharacterControl", i),
                                                  &LineTemplate(i), &At("DrawLine/Priors")};
    for (const GameObject* root : roots) {
      ForEachColoured(*root, shade, [&](const GameObject& part, const MeshRenderer& r) {
        ++checked;
        if (WorstContrastOnGround(Shown(r)) >= kStandOut) return;
        // The outline is the renderer's own rim (a line point's) or a child object.
        const Outline& rim = r.outline();
        Ref<GameObject> outline = part.Find("Outline");
        ASSERT_TRUE(rim.exists() || outline)
            << part.Path() << ": " << WorstContrastOnGround(Shown(r)) << ":1 on the ground and no outline";
        const std::string what = rim.exists() ? part.Path() + " (its rim)" : outline->Path();
        // Wider than its part across the ground, so a rim of it shows around the part.
        const Vector3 s = rim.exists() ? rim.look().scale : outline->transform().localScale();
        EXPECT_GE((s.x > 1.0f) + (s.y > 1.0f) + (s.z > 1.0f), 2) << what << " does not reach past its part";
        const Rgb shown = rim.exists() ? ToRgb(rim.look().color) : Shown(outline->Require<MeshRenderer>());
        EXPECT_GE(WorstContrastOnGround(shown), kStandOut) << what;
      });
    }
  }
  EXPECT_GT(checked, 400);
}

}  // namespace
}  // namespace vellura::test
