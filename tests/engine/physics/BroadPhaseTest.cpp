#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

#include "engine/physics/ShapeQuery.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace vellura::test {
namespace {

// Many moving volumes, every step checked against comparing every pair.
class BroadPhaseTest : public PhysicsTest {
 public:
  void SetUp() override {
    PhysicsTest::SetUp();
    world->settings()["layer_collisions"] = nlohmann::json::parse("[[1, 2]]");
  }

  void Populate(int count, Vector3 spread) {
    Box("Ground", {.position = {0, -1, 0}, .trigger = false}, {spread.x * 2, 1, spread.z * 2});
    objects.push_back(&world->Child("Ground"));
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> layer(0, 2);
    std::uniform_real_distribution<float> size(0.2f, 2.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
      const BodySpec body{.position = RandomPoint(spread), .trigger = coin(rng) == 1, .layer = layer(rng)};
      const std::string name = "O" + std::to_string(i);
      GameObject& o =
          coin(rng) == 1 ? Box(name, body, {size(rng), size(rng), size(rng)}) : Sphere(name, body, size(rng) / 2);
      o.transform().SetRotation(Quaternion::Euler(angle(rng), angle(rng), angle(rng)));
      objects.push_back(&o);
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
    for (size_t i = 1; i < objects.size(); i += 2) {
      Transform& t = objects[i]->transform();
      t.SetPosition(glm::clamp(t.position() + Vector3{unit(rng), unit(rng), unit(rng)} * step, -spread, spread));
    }
  }

  void Run(int count, Vector3 spread, float move = 0.6f) {
    Populate(count, spread);
    for (int s = 0; s < 20; ++s) {
      MoveSome(spread, move);
      const Journal want = Expected();
      ASSERT_EQ(StepJournal(), want) << "step " << s;
      ASSERT_EQ(physics().ContactCount(), before.size());
      began += want.size() / 2;
    }
    EXPECT_GT(began, 100u);  // the scene is busy enough to mean something
  }

  std::mt19937 rng{11};
  std::vector<GameObject*> objects;
  std::set<std::pair<size_t, size_t>> before;
  size_t began = 0;
};

TEST_F(BroadPhaseTest, FindsTheSameContactsAsComparingEveryPairOverAField) { Run(200, {15, 2, 15}); }

TEST_F(BroadPhaseTest, FindsTheSameContactsWhenEverythingLiesAlongOneLine) { Run(200, {0.5f, 0.5f, 60}); }

TEST_F(BroadPhaseTest, FindsTheSameContactsInACrowd) { Run(150, {3, 3, 3}); }

// Half the bodies jump anywhere each step: the last order is no help.
TEST_F(BroadPhaseTest, FindsTheSameContactsWhenBodiesJumpAcrossTheField) { Run(200, {10, 2, 10}, 20); }

}  // namespace
}  // namespace vellura::test
