#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderScene.h"
#include "engine/render/TextMesh.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

class DrawListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRenderComponents();
    world = MakeWorld();
  }
  MeshRenderer& Add(PrimitiveType type, const Color& color, GameObject* parent = nullptr, bool lit = true) {
    GameObject& o = world->CreateObject("Shape", parent);
    o.AddComponent<MeshFilter>().SetPrimitive(type);
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    r.SetColor(color);
    r.SetLit(lit);
    return r;
  }
  const DrawList& Build() {
    list.Build(world->Get<RenderScene>());
    return list;
  }
  const DrawBatch* Find(PrimitiveType type, bool lit, bool transparent) const {
    for (const DrawBatch& b : list.batches())
      if (b.primitive == type && b.lit == lit && b.transparent == transparent && !b.instances.empty()) return &b;
    return nullptr;
  }
  size_t NonEmptyBatches() const {
    size_t n = 0;
    for (const DrawBatch& b : list.batches()) n += b.instances.empty() ? 0 : 1;
    return n;
  }
  std::unique_ptr<World> world;
  DrawList list;
};

// The points of a drawn line are thousands of one shape in one colour: one batch.
TEST_F(DrawListTest, BatchesByMeshAndMaterialNotByObject) {
  GameObject& line = world->CreateObject("Line");
  for (int i = 0; i < 2000; ++i) Add(PrimitiveType::kSphere, {1, 1, 0, 1}, &line, false);
  Add(PrimitiveType::kSphere, {1, 0, 0, 1});           // lit sphere
  Add(PrimitiveType::kSphere, {0, 0, 1, 1});           // another colour, same material
  Add(PrimitiveType::kBox, {0.5f, 0.5f, 0.5f, 1});     // another mesh
  Add(PrimitiveType::kBox, {0.5f, 0.5f, 0.5f, 0.5f});  // blended
  Build();
  EXPECT_EQ(NonEmptyBatches(), 4u);
  ASSERT_NE(Find(PrimitiveType::kSphere, false, false), nullptr);
  EXPECT_EQ(Find(PrimitiveType::kSphere, false, false)->instances.size(), 2000u);
  EXPECT_EQ(Find(PrimitiveType::kSphere, true, false)->instances.size(), 2u);
  EXPECT_EQ(Find(PrimitiveType::kBox, true, true)->instances.size(), 1u);
  EXPECT_EQ(list.instanceCount(), 2004u);
}

TEST_F(DrawListTest, InstancesCarryTheWorldMatrixAndColour) {
  GameObject& parent = world->CreateObject("Parent");
  parent.transform().SetLocalPosition({1, 2, 3});
  parent.transform().SetLocalScale({2, 2, 2});
  MeshRenderer& r = Add(PrimitiveType::kBox, {0.1f, 0.2f, 0.3f, 1}, &parent);
  r.transform().SetLocalPosition({1, 0, 0});
  Build();
  const MeshInstance& i = Find(PrimitiveType::kBox, true, false)->instances.at(0);
  EXPECT_EQ(Vector3(i.model[3]), (Vector3{3, 2, 3}));
  EXPECT_FLOAT_EQ(glm::length(Vector3(i.model[0])), 2.0f);
  EXPECT_EQ(i.color, (Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST_F(DrawListTest, OnlyEnabledRenderersOnActiveObjectsWithAShapeAreDrawn) {
  MeshRenderer& hidden = Add(PrimitiveType::kBox, {1, 1, 1, 1});
  MeshRenderer& disabled = Add(PrimitiveType::kBox, {1, 1, 1, 1});
  MeshRenderer& destroyed = Add(PrimitiveType::kBox, {1, 1, 1, 1});
  MeshRenderer& kept = Add(PrimitiveType::kBox, {1, 1, 1, 1});
  Add(PrimitiveType::kNone, {1, 1, 1, 1});
  Add(PrimitiveType::kBox, {1, 1, 1, 0});  // fully transparent
  world->CreateObject("NoFilter").AddComponent<MeshRenderer>();
  hidden.gameObject().SetActive(false);
  disabled.SetEnabled(false);
  world->Destroy(destroyed.gameObject());
  kept.transform().SetLocalPosition({7, 0, 0});
  Build();
  ASSERT_EQ(list.instanceCount(), 1u);
  const DrawBatch* boxes = Find(PrimitiveType::kBox, true, false);
  ASSERT_NE(boxes, nullptr);
  EXPECT_EQ(Vector3(boxes->instances[0].model[3]), (Vector3{7, 0, 0}));
  hidden.gameObject().SetActive(true);
  disabled.SetEnabled(true);
  Build();
  EXPECT_EQ(list.instanceCount(), 3u);
}

// Removing from the middle of the renderer list must keep every other renderer.
TEST_F(DrawListTest, RenderersLeavingInAnyOrderLeaveTheRestIntact) {
  std::vector<MeshRenderer*> all;
  for (int i = 0; i < 10; ++i) all.push_back(&Add(PrimitiveType::kSphere, {1, 1, 1, 1}));
  for (int i : {3, 0, 9, 5}) all[i]->gameObject().SetActive(false);
  Build();
  EXPECT_EQ(list.instanceCount(), 6u);
  EXPECT_EQ(world->Get<RenderScene>().renderers().size(), 6u);
  for (int i : {9, 3}) all[i]->gameObject().SetActive(true);
  Build();
  EXPECT_EQ(list.instanceCount(), 8u);
}

TEST_F(DrawListTest, RunTimeMeshesGetTheirOwnBatchAndAreReleasedWhenGone) {
  GameObject& o = world->CreateObject("Ribbon");
  MeshFilter& f = o.AddComponent<MeshFilter>();
  f.SetPrimitive(PrimitiveType::kBox);  // the run-time mesh wins over the primitive
  o.AddComponent<MeshRenderer>();
  Build();
  EXPECT_NE(Find(PrimitiveType::kBox, true, false), nullptr);

  Mesh& mesh = f.mesh();
  Build();
  EXPECT_EQ(list.instanceCount(), 0u) << "an empty mesh draws nothing";
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  mesh.triangles = {0, 2, 1};
  ++mesh.revision;
  Build();
  ASSERT_EQ(list.instanceCount(), 1u);
  std::weak_ptr<Mesh> watch = f.sharedMesh();
  f.SetMesh(nullptr);
  Build();
  EXPECT_TRUE(watch.expired()) << "the draw list must not keep a mesh nobody shows";
}

// Shadow casters and patterned surfaces are drawn differently, so they batch apart.
TEST_F(DrawListTest, CastersAndPatternsBatchApartFromPlainSurfaces) {
  for (int i = 0; i < 3; ++i) Add(PrimitiveType::kBox, {0.6f, 0.6f, 0.6f, 1}).SetShadow(true);
  Add(PrimitiveType::kBox, {0.6f, 0.6f, 0.6f, 1});
  Add(PrimitiveType::kBox, {0.5f, 0.8f, 0.4f, 1}).SetPattern(SurfacePattern::kLawn);
  Add(PrimitiveType::kBox, {0.5f, 0.8f, 0.4f, 1}).SetPattern(SurfacePattern::kLawn);
  Build();
  EXPECT_EQ(NonEmptyBatches(), 3u);
  EXPECT_EQ(list.shadowCasterCount(), 3u);
  size_t lawn = 0;
  for (const DrawBatch& b : list.batches()) {
    if (b.instances.empty()) continue;
    if (b.castsShadow) {
      EXPECT_EQ(b.instances.size(), 3u);
    }
    if (b.pattern == SurfacePattern::kLawn) lawn += b.instances.size();
  }
  EXPECT_EQ(lawn, 2u);
}

// A dark rim as the line points wear it.
const Outline::Look kRim{{0.08f, 0.09f, 0.11f, 1}, {0, 0.005f, 0}, {1.32f, 0.04f, 1.32f}};

// A renderer's rim is drawn as the outline dot it stands for, a child object
// placed and scaled the same, would be: the same matrix bit for bit, in its own
// colour, right after the renderer's own instance.
TEST_F(DrawListTest, ARimDrawsExactlyAsAnOutlineChildWould) {
  GameObject& line = world->CreateObject("Line");
  line.transform().SetLocalEulerAngles({0, 30, 0});
  line.transform().SetLocalPosition({1, 0, -2});
  MeshRenderer& rimmed = Add(PrimitiveType::kDot, {1, 0, 0, 1}, &line, false);
  rimmed.transform().SetLocalPosition({0.5f, 0, 2});
  rimmed.transform().SetLocalScale({0.35f, 0.35f, 0.35f});
  rimmed.SetOutline(Outline(kRim));
  MeshRenderer& plain = Add(PrimitiveType::kDot, {1, 0, 0, 1}, &line, false);
  plain.transform().SetLocalPosition({0.5f, 0, 2});
  plain.transform().SetLocalScale({0.35f, 0.35f, 0.35f});
  MeshRenderer& child = Add(PrimitiveType::kDot, kRim.color, &plain.gameObject(), false);
  child.transform().SetLocalPosition(kRim.offset);
  child.transform().SetLocalScale(kRim.scale);
  Build();
  const DrawBatch* dots = Find(PrimitiveType::kDot, false, false);
  ASSERT_NE(dots, nullptr);
  ASSERT_EQ(dots->instances.size(), 4u) << "two points, each with its rim";
  EXPECT_EQ(dots->instances[0].color, rimmed.color());
  EXPECT_EQ(dots->instances[1].color, kRim.color);
  EXPECT_EQ(dots->instances[0].model, dots->instances[2].model) << "the shape itself";
  EXPECT_EQ(dots->instances[1].model, dots->instances[3].model) << "the rim and the child";
}

// Whatever the renderer's own material, its rim is one flat colour: unlit, no
// shadow, no pattern, blended only when its colour is see-through. A clear shape
// still shows its rim; a clear rim shows nothing.
TEST_F(DrawListTest, ARimIsOneFlatColourInItsOwnBatch) {
  struct Drawn {
    bool lit, transparent, shadow;
    SurfacePattern pattern;
    Color color;
    bool operator==(const Drawn&) const = default;
  };
  const Color red{1, 0, 0, 1}, see_through{0, 0, 0, 0.5f}, clear{0, 0, 0, 0};
  struct Case {
    const char* what;
    Color shape, rim;
    bool lit, shadow;
    SurfacePattern pattern;
    std::vector<Drawn> want;
  };
  const Case cases[] = {
      {"unlit point",
       red,
       kRim.color,
       false,
       false,
       SurfacePattern::kNone,
       {{false, false, false, SurfacePattern::kNone, red}, {false, false, false, SurfacePattern::kNone, kRim.color}}},
      {"lit, shadowed, patterned shape",
       red,
       kRim.color,
       true,
       true,
       SurfacePattern::kLawn,
       {{true, false, true, SurfacePattern::kLawn, red}, {false, false, false, SurfacePattern::kNone, kRim.color}}},
      {"see-through rim",
       red,
       see_through,
       false,
       false,
       SurfacePattern::kNone,
       {{false, false, false, SurfacePattern::kNone, red}, {false, true, false, SurfacePattern::kNone, see_through}}},
      {"clear shape",
       clear,
       kRim.color,
       true,
       false,
       SurfacePattern::kNone,
       {{false, false, false, SurfacePattern::kNone, kRim.color}}},
      {"clear rim",
       red,
       clear,
       false,
       false,
       SurfacePattern::kNone,
       {{false, false, false, SurfacePattern::kNone, red}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list = DrawList();
    world = MakeWorld();
    MeshRenderer& r = Add(PrimitiveType::kBox, c.shape, nullptr, c.lit);
    r.SetShadow(c.shadow);
    r.SetPattern(c.pattern);
    r.SetOutline(Outline({c.rim, kRim.offset, kRim.scale}));
    Build();
    std::vector<Drawn> got;
    for (const DrawBatch& b : list.batches())
      for (const MeshInstance& i : b.instances)
        got.push_back({b.lit, b.transparent, b.castsShadow, b.pattern, i.color});
    EXPECT_EQ(got.size(), c.want.size());
    for (const Drawn& d : c.want) EXPECT_NE(std::find(got.begin(), got.end(), d), got.end()) << d.color.a;
  }
}

// World matrices are worked out once per parent; every depth must still agree
// with the transform's own.
TEST_F(DrawListTest, SharedParentsGiveEachChildItsOwnWorldMatrix) {
  GameObject& root = world->CreateObject("Root");
  root.transform().SetLocalPosition({5, 0, 0});
  root.transform().SetLocalEulerAngles({0, 90, 0});
  GameObject& mid = world->CreateObject("Mid", &root);
  mid.transform().SetLocalScale({2, 1, 1});
  std::vector<MeshRenderer*> parts;
  for (int i = 0; i < 4; ++i) {
    MeshRenderer& r = Add(PrimitiveType::kBox, {0.1f * static_cast<float>(i), 0, 0, 1}, i < 2 ? &mid : &root);
    r.transform().SetLocalPosition({static_cast<float>(i), 1, 0});
    parts.push_back(&r);
  }
  parts.push_back(&Add(PrimitiveType::kBox, {1, 1, 1, 1}, &root));  // a renderer on a parent of others
  mid.AddComponent<MeshFilter>().SetPrimitive(PrimitiveType::kBox);
  parts.push_back(&mid.AddComponent<MeshRenderer>());
  parts.back()->SetColor({0.9f, 0.9f, 0.9f, 1});
  Build();
  for (MeshRenderer* r : parts) {
    bool found = false;
    for (const DrawBatch& b : list.batches())
      for (const MeshInstance& i : b.instances)
        if (i.color == r->color()) {
          found = true;
          const glm::mat4 expected = r->transform().localToWorldMatrix();
          for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(i.model[c][k], expected[c][k], 1e-5f);
        }
    EXPECT_TRUE(found);
  }
}

// Two lines of points under a turned, scaled chain, a box line beside them and a
// renderer on a root object, gathered once before each case changes something.
class KeptDrawListTest : public DrawListTest {
 public:
  using DrawListTest::Add;  // the cases below change the scene through these
  using DrawListTest::world;

  void SetUp() override {
    DrawListTest::SetUp();
    points.clear();
    root = &world->CreateObject("Root");
    root->transform().SetLocalEulerAngles({0, 30, 0});
    GameObject& mid = world->CreateObject("Mid", root);
    mid.transform().SetLocalScale({2, 1, 1});
    for (GameObject** line : {&line_a, &line_b}) *line = &world->CreateObject("Line", &mid);
    line_b->transform().SetLocalPosition({0, 0, 3});
    for (int i = 0; i < 20; ++i) {
      points.push_back(&Add(PrimitiveType::kSphere, {1, 0, 0, 1}, i % 2 == 0 ? line_a : line_b, false));
      points.back()->transform().SetLocalPosition({0.5f * static_cast<float>(i), 0, 0});
    }
    // The first points carry an outline dot as a child, as the game's line points do.
    outlines.clear();
    for (int i = 0; i < 4; ++i) {
      outlines.push_back(&Add(PrimitiveType::kDot, {0, 0, 0, 1}, &points[i]->gameObject(), false));
      outlines.back()->transform().SetLocalScale({1.3f, 0.1f, 1.3f});
    }
    // Two more wear a rim of their own, as the game's line points do now.
    for (int i = 14; i < 16; ++i) points[static_cast<size_t>(i)]->SetOutline(Outline(kRim));
    for (int i = 0; i < 3; ++i) Add(PrimitiveType::kBox, {0, 0, 1, 1}, line_b);
    Add(PrimitiveType::kCylinder, {0, 1, 0, 1});
    Build();
  }
  // What a list that never saw the scene before gathers. (A list keeps its
  // batches of primitives from its first frame on, so batches are matched by kind.)
  void ExpectSameAsFresh() {
    DrawList fresh;
    fresh.Build(world->Get<RenderScene>());
    Build();
    EXPECT_EQ(NonEmptyBatches(), NonEmptyIn(fresh));
    for (const DrawBatch& want : fresh.batches()) {
      if (want.instances.empty()) continue;
      const DrawBatch* kept = Find(want.primitive, want.lit, want.transparent);
      ASSERT_NE(kept, nullptr) << PrimitiveTypeName(want.primitive);
      ASSERT_EQ(kept->instances.size(), want.instances.size()) << PrimitiveTypeName(want.primitive);
      for (size_t i = 0; i < want.instances.size(); ++i) {
        EXPECT_EQ(kept->instances[i].model, want.instances[i].model) << "instance " << i;
        EXPECT_EQ(kept->instances[i].color, want.instances[i].color) << "instance " << i;
      }
    }
  }
  static size_t NonEmptyIn(const DrawList& other) {
    size_t n = 0;
    for (const DrawBatch& b : other.batches()) n += b.instances.empty() ? 0 : 1;
    return n;
  }
  const DrawBatch& PointBatch() const { return *Find(PrimitiveType::kSphere, false, false); }

  GameObject* root = nullptr;
  GameObject* line_a = nullptr;
  GameObject* line_b = nullptr;
  std::vector<MeshRenderer*> points;
  std::vector<MeshRenderer*> outlines;  // outlines[i] hangs from points[i]
};

// A kept list must draw whatever a fresh one draws, whatever changed since.
TEST_F(KeptDrawListTest, EveryChangeShowsAsAFreshGatheringWouldShowIt) {
  using Self = KeptDrawListTest;
  struct Case {
    const char* what;
    std::function<void(Self&)> change;
  };
  const Case cases[] = {
      {"a point moves",
       [](Self& t) {
         t.points[6]->transform().SetLocalPosition({1, 2, 3});
       }},
      {"a point is placed in the world",
       [](Self& t) {
         t.points[7]->transform().SetPosition({4, 0, 4});
       }},
      {"a point turns",
       [](Self& t) {
         t.points[8]->transform().SetLocalEulerAngles({0, 0, 45});
       }},
      {"a point grows",
       [](Self& t) {
         t.points[9]->transform().SetLocalScale({3, 3, 3});
       }},
      {"the chain above the lines turns",
       [](Self& t) {
         t.root->transform().SetLocalEulerAngles({0, 60, 0});
       }},
      {"a line moves",
       [](Self& t) {
         t.line_b->transform().SetLocalPosition({1, 1, 1});
       }},
      {"an outlined point moves",
       [](Self& t) {
         t.points[0]->transform().SetLocalPosition({-2, 0, 1});
       }},
      {"an outline grows",
       [](Self& t) {
         t.outlines[1]->transform().SetLocalScale({2, 0.1f, 2});
       }},
      {"an outline is recoloured",
       [](Self& t) {
         t.outlines[2]->SetColor({1, 1, 1, 1});
       }},
      {"an outlined point is hidden", [](Self& t) { t.points[3]->gameObject().SetActive(false); }},
      {"an outline gets a child of its own",
       [](Self& t) {
         t.Add(PrimitiveType::kDot, {0, 1, 1, 1}, &t.outlines[0]->gameObject(), false);
       }},
      {"a rimmed point moves",
       [](Self& t) {
         t.points[14]->transform().SetLocalPosition({-1, 0, 2});
       }},
      {"a rim is put on a point", [](Self& t) { t.points[16]->SetOutline(Outline(kRim)); }},
      {"a rim is taken off", [](Self& t) { t.points[15]->SetOutline(Outline()); }},
      {"a rim turns see-through",
       [](Self& t) {
         t.points[14]->SetOutline(Outline({{0, 0, 0, 0.5f}, kRim.offset, kRim.scale}));
       }},
      {"a rimmed point fades out, its rim stays",
       [](Self& t) {
         t.points[15]->SetColor({1, 0, 0, 0});
       }},
      {"a point is recoloured",
       [](Self& t) {
         t.points[3]->SetColor({0, 1, 0, 1});
       }},
      {"a point turns see-through",
       [](Self& t) {
         t.points[4]->SetColor({1, 0, 0, 0.5f});
       }},
      {"a point fades out",
       [](Self& t) {
         t.points[5]->SetColor({1, 0, 0, 0});
       }},
      {"a point becomes lit", [](Self& t) { t.points[2]->SetLit(true); }},
      {"a point changes shape",
       [](Self& t) { t.points[1]->GetComponent<MeshFilter>()->SetPrimitive(PrimitiveType::kBox); }},
      {"a point moves to the other line", [](Self& t) { t.points[10]->gameObject().SetParent(t.line_b, false); }},
      {"a point is hidden", [](Self& t) { t.points[11]->gameObject().SetActive(false); }},
      {"a renderer is switched off", [](Self& t) { t.points[12]->SetEnabled(false); }},
      {"a point is destroyed", [](Self& t) { t.world->Destroy(t.points[13]->gameObject()); }},
      {"a line is emptied", [](Self& t) { t.world->EmptyContainer(*t.line_a); }},
      {"a point is added",
       [](Self& t) {
         t.Add(PrimitiveType::kSphere, {1, 0, 0, 1}, t.line_a, false);
       }},
      {"a new kind of shape comes",
       [](Self& t) {
         t.Add(PrimitiveType::kCone, {1, 1, 0, 1}, t.line_a);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list = DrawList();
    SetUp();
    c.change(*this);
    ExpectSameAsFresh();
  }
}

// The backend uploads what a Build wrote: a line that grows writes its new
// points only, and a still frame writes nothing.
TEST_F(KeptDrawListTest, OnlyWhatChangedIsWritten) {
  const size_t n = PointBatch().instances.size();
  Add(PrimitiveType::kSphere, {1, 0, 0, 1}, line_a, false);
  Build();
  EXPECT_EQ(PointBatch().changedBegin, n);
  EXPECT_EQ(PointBatch().changedEnd, n + 1);
  Build();
  EXPECT_EQ(PointBatch().changedBegin, PointBatch().changedEnd) << "nothing changed";
  points[6]->transform().SetLocalPosition({1, 2, 3});
  Build();
  EXPECT_EQ(PointBatch().changedEnd - PointBatch().changedBegin, 1u) << "one point moved";
}

// Outline dots hanging from a line's points (and whatever hangs from them) are
// kept with the line: each point must not become a group of its own, checked
// and worked out again every frame.
TEST_F(KeptDrawListTest, ALineWithOutlinedPointsIsOneGroup) {
  EXPECT_EQ(list.groupCount(), 3u) << "line a, line b and the root objects";
  Add(PrimitiveType::kDot, {0, 1, 1, 1}, &outlines[0]->gameObject(), false);
  Add(PrimitiveType::kDot, {0, 0, 0, 1}, &points[7]->gameObject(), false);
  Build();
  EXPECT_EQ(list.groupCount(), 3u);
  list = DrawList();
  Build();
  EXPECT_EQ(list.groupCount(), 3u) << "gathered afresh";
}

TEST_F(DrawListTest, LabelsBecomeFourVerticesPerVisibleGlyphInTheirPlane) {
  GameObject& o = world->CreateObject("Label");
  TextMesh& t = o.AddComponent<TextMesh>();
  t.SetText("A B\nC");
  t.SetColor({1, 1, 1, 1});
  t.SetSize(2.0f);
  o.transform().SetLocalPosition({0, 1, 0});
  o.transform().SetLocalEulerAngles({90, 0, 0});  // lying on the ground, read from above
  Build();
  ASSERT_NE(list.font(), nullptr) << "bundled font missing (VELLURA_DATA)";
  ASSERT_EQ(list.textVertices().size(), 12u);  // the space and the line break draw nothing
  for (const WorldTextVertex& v : list.textVertices()) {
    EXPECT_NEAR(v.position.y, 1.0f, 1e-4f);
    EXPECT_EQ(v.outline.a, 0.0f) << "no outline asked";
  }
  t.SetOutline({0, 0, 0, 0.8f});
  Build();
  EXPECT_EQ(list.textVertices().at(0).outline, (Color{0, 0, 0, 0.8f}));
  t.SetText("");
  Build();
  EXPECT_TRUE(list.textVertices().empty());
}

// A line point (an object with a mesh holder and a renderer) is made by the
// thousand; these bounds keep it cheap.
TEST(RenderComponentSize, LinePointPartsStaySmall) {
  EXPECT_LE(sizeof(MeshRenderer), sizeof(Component) + 32);
  EXPECT_LE(sizeof(MeshFilter), sizeof(Component) + 16);
}

}  // namespace
}  // namespace vellura::test
