#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ShapeQuery.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace vellura::test {
namespace {

// What a field holds besides its count and spread.
struct Mix {
  float min_size = 0.2f;
  float max_size = 2.0f;
  int large_every = 0;         // every n-th body a slab far wider than the rest (0: none)
  int stacked_every = 0;       // every n-th body a copy of the one before, at its place; neither moves
  float ground_margin = 0.0f;  // how far the ground reaches past the field on every side
  int reshaped_every = 0;      // every n-th box turns into a slab and back, step by step (0: none)
};

// Many moving volumes, every step checked against comparing every pair.
class BroadPhaseTest : public PhysicsTest {
 public:
  void SetUp() override {
    PhysicsTest::SetUp();
    world->settings()["layer_collisions"] = nlohmann::json::parse("[[1, 2]]");
  }

  void Populate(int count, Vector3 spread, const Mix& mix = {}) {
    const float ground_reach = 2 * mix.ground_margin;
    Box("Ground", {.position = {0, -1, 0}, .trigger = false},
        {spread.x * 2 + ground_reach, 1, spread.z * 2 + ground_reach});
    objects.push_back(&world->Child("Ground"));
    moves.push_back(false);
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> layer(0, 2);
    std::uniform_real_distribution<float> size(mix.min_size, mix.max_size);
    std::uniform_real_distribution<float> slab(6.0f, 20.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    struct Made {
      BodySpec body;
      bool box;
      Vector3 size;
      Quaternion rotation;
    } made{};
    for (int i = 0; i < count; ++i) {
      const bool stacked = mix.stacked_every > 0 && i > 0 && i % mix.stacked_every == 0;
      if (!stacked) {
        made.body = {.position = RandomPoint(spread), .trigger = coin(rng) == 1, .layer = layer(rng)};
        made.box = coin(rng) == 1;
        made.size = made.box ? Vector3{size(rng), size(rng), size(rng)} : Vector3(size(rng) / 2);
        if (mix.large_every > 0 && i % mix.large_every == 0) made.size = {slab(rng), made.size.y, slab(rng)};
        made.rotation = Quaternion::Euler(angle(rng), angle(rng), angle(rng));
      }
      const std::string name = "O" + std::to_string(i);
      GameObject& o = made.box ? Box(name, made.body, made.size) : Sphere(name, made.body, made.size.x);
      o.transform().SetRotation(made.rotation);
      objects.push_back(&o);
      if (made.box && mix.reshaped_every > 0 && i % mix.reshaped_every == 0) reshaped.push_back(&o);
      moves.push_back(i % 2 == 0);
      if (stacked) moves[moves.size() - 1] = moves[moves.size() - 2] = false;
    }
  }

  Vector3 RandomPoint(Vector3 spread) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    return {unit(rng) * spread.x, unit(rng) * spread.y, unit(rng) * spread.z};
  }

  // What the contacts of this step should deliver, from every pair of objects.
  Journal Expected() {
    std::set<std::pair<size_t, size_t>> now;
    const LayerMatrix& layers = physics().layers();
    std::vector<ColliderShape> shapes;
    for (GameObject* o : objects) shapes.push_back(o->Require<Collider>().WorldShape());
    for (size_t i = 0; i < objects.size(); ++i) {
      const Collider& a = objects[i]->Require<Collider>();
      for (size_t j = i + 1; j < objects.size(); ++j) {
        const Collider& b = objects[j]->Require<Collider>();
        if (!a.isTrigger() && !b.isTrigger()) continue;
        if (!layers.Collide(a.layer(), b.layer())) continue;
        if (ShapeQuery::Overlap(shapes[i], shapes[j])) now.insert({i, j});
      }
    }
    Journal journal;
    for (const auto& [i, j] : now) {
      if (before.count({i, j}) != 0) continue;
      journal.push_back(objects[i]->name() + "<" + objects[j]->name());
      journal.push_back(objects[j]->name() + "<" + objects[i]->name());
    }
    before = std::move(now);
    return journal;
  }

  void MoveSome(Vector3 spread, float step) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (size_t i = 1; i < objects.size(); ++i) {
      if (!moves[i]) continue;
      Transform& t = objects[i]->transform();
      t.SetPosition(glm::clamp(t.position() + Vector3{unit(rng), unit(rng), unit(rng)} * step, -spread, spread));
    }
  }

  // Which bodies are set apart as large changes from step to step: the slabs are
  // as wide as the field, then a third of it, then back to their own size.
  void Reshape(int step, Vector3 spread) {
    const float width[] = {0.0f, 2 * spread.x, 0.7f * spread.x};
    for (GameObject* o : reshaped) {
      BoxCollider& box = o->Require<BoxCollider>();
      if (step % 3 == 0) {
        box.SetSize(own_size.try_emplace(o, box.size()).first->second);
      } else {
        box.SetSize({width[step % 3], box.size().y, width[step % 3]});
      }
    }
  }

  void Run(int count, Vector3 spread, float move = 0.6f, const Mix& mix = {}) {
    Populate(count, spread, mix);
    for (int s = 0; s < 20; ++s) {
      MoveSome(spread, move);
      Reshape(s, spread);
      const Journal want = Expected();
      ASSERT_EQ(StepJournal(), want) << "step " << s;
      ASSERT_EQ(physics().ContactCount(), before.size());
      began += want.size() / 2;
    }
    EXPECT_GT(began, 100u);  // the scene is busy enough to mean something
  }

  std::mt19937 rng{11};
  std::vector<GameObject*> objects;
  std::vector<bool> moves;  // of each object
  std::vector<GameObject*> reshaped;
  std::map<GameObject*, Vector3> own_size;  // of each reshaped box
  std::set<std::pair<size_t, size_t>> before;
  size_t began = 0;
};

TEST_F(BroadPhaseTest, FindsTheSameContactsAsComparingEveryPairOverAField) { Run(200, {15, 2, 15}); }

TEST_F(BroadPhaseTest, FindsTheSameContactsWhenEverythingLiesAlongOneLine) { Run(200, {0.5f, 0.5f, 60}); }

TEST_F(BroadPhaseTest, FindsTheSameContactsInACrowd) { Run(150, {3, 3, 3}); }

// Half the bodies jump anywhere each step: the last order is no help.
TEST_F(BroadPhaseTest, FindsTheSameContactsWhenBodiesJumpAcrossTheField) { Run(200, {10, 2, 10}, 20); }

struct FieldCase {
  const char* name;
  int count;
  Vector3 spread;
  float move;
  Mix mix;

  friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }
};

class BroadPhaseFieldTest : public BroadPhaseTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(BroadPhaseFieldTest, FindsTheSameContactsInTheSameOrderAsComparingEveryPair) {
  const FieldCase& c = GetParam();
  Run(c.count, c.spread, c.move, c.mix);
}

// Sizes from specks to slabs wider than any cell the bodies could be filed in
// (and so many slabs that they count as ordinary bodies and size the cells),
// bodies standing exactly where others stand, a field so thinly filled that its
// cells are sized by the count of bodies rather than by the widest, a ground
// wider than the whole field, so its bounds alone decide what it meets, and boxes
// that grow into slabs and shrink back, so the bodies set apart change.
INSTANTIATE_TEST_SUITE_P(
    Fields, BroadPhaseFieldTest,
    ::testing::Values(FieldCase{"Specks", 400, {4, 1, 4}, 0.4f, {.min_size = 0.05f, .max_size = 0.6f}},
                      FieldCase{"MixedSizes", 200, {12, 2, 12}, 0.6f, {.min_size = 0.1f, .max_size = 6.0f}},
                      FieldCase{"Slabs", 200, {15, 2, 15}, 0.6f, {.large_every = 9}},
                      FieldCase{"Stacked", 200, {8, 2, 8}, 0.6f, {.stacked_every = 3}},
                      FieldCase{"HalfSlabs", 120, {15, 2, 15}, 0.6f, {.large_every = 2}},
                      FieldCase{"SlabsAndStacks", 200, {10, 2, 10}, 1.0f, {.large_every = 7, .stacked_every = 4}},
                      FieldCase{"AllInOneSpot", 40, {0.01f, 0.01f, 0.01f}, 0.0f, {.stacked_every = 2}},
                      FieldCase{"TallColumn", 200, {1, 40, 1}, 0.6f, {}},
                      FieldCase{"Sparse", 900, {90, 1, 90}, 20.0f, {.min_size = 0.3f, .max_size = 1.0f}},
                      FieldCase{"WideGround", 200, {12, 2, 12}, 0.6f, {.ground_margin = 4.0f}},
                      FieldCase{"Reshaped", 200, {12, 2, 12}, 0.6f, {.reshaped_every = 10}}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

using GroundTest = PhysicsTest;

// A box turned half a right angle just past the ground's corner: its bounds
// reach over the ground, the box itself does not. Only once every body lies
// within the ground on both level axes may the bounds alone decide.
TEST_F(GroundTest, ABoxPastTheCornerOfTheGroundDoesNotTouchItUntilItComesOver) {
  Box("Ground", {.trigger = false}, {20, 1, 20});
  for (int i = 0; i < 8; ++i) Box("Small" + std::to_string(i), {.position = {2.0f * i - 7, 3, 0}});
  GameObject& corner = Box("Corner", {.position = {10.6f, 0.5f, 10.6f}});
  corner.transform().SetRotation(Quaternion::AngleAxis(45, vec::kUp));
  EXPECT_EQ(StepJournal(), Journal{});
  corner.transform().SetPosition({9.9f, 0.5f, 9.9f});  // over the corner, still reaching past it
  EXPECT_EQ(StepJournal(), (Journal{"Ground<Corner", "Corner<Ground"}));
  corner.transform().SetPosition({8, 2, 8});  // within the ground's edges, above it
  EXPECT_EQ(StepJournal(), Journal{});
  EXPECT_EQ(physics().ContactCount(), 0u);
  corner.transform().SetPosition({8, 1, 8});  // resting on it: touching counts
  EXPECT_EQ(StepJournal(), (Journal{"Ground<Corner", "Corner<Ground"}));
  corner.transform().SetPosition({8, 1.0001f, 8});  // just above
  EXPECT_EQ(StepJournal(), Journal{});
  EXPECT_EQ(physics().ContactCount(), 0u);
}

}  // namespace
}  // namespace vellura::test
