#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "tests/engine/physics/PhysicsFixture.h"

// Counts the allocations made while `g_counting` is set; this binary's own new.
namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void* Allocate(std::size_t n) {
  if (g_counting) ++g_allocations;
  if (void* p = std::malloc(n != 0 ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace vellura::test {
namespace {

class SteadyStateTest : public PhysicsTest {
 protected:
  // Volumes swinging to and fro over a ground box, so contacts keep beginning and
  // ending; after one full swing every buffer has reached its size.
  void Swing(int step) {
    for (size_t i = 0; i < volumes.size(); ++i) {
      const float phase = static_cast<float>(step % 40) / 40.0f * 6.2831853f + static_cast<float>(i);
      volumes[i]->transform().SetPosition(
          {static_cast<float>(i % 20) * 1.5f + std::sin(phase) * 2.0f, 0.2f, static_cast<float>(i / 20) * 1.5f});
    }
  }
  std::vector<GameObject*> volumes;
};

TEST_F(SteadyStateTest, ContactPassesAllocateNothingOnceBuffersHaveGrown) {
  GameObject& ground = world->CreateObject("Ground");
  ground.AddComponent<BoxCollider>().SetSize({100, 0.5f, 100});
  for (int i = 0; i < 200; ++i) {
    GameObject& o = world->CreateObject("V" + std::to_string(i));
    o.AddComponent<SphereCollider>().SetIsTrigger(true);
    volumes.push_back(&o);
  }
  PhysicsWorld& p = physics();
  for (int s = 0; s < 80; ++s) {
    Swing(s);
    p.AfterFixedStep();
  }
  ASSERT_GT(p.ContactCount(), 200u);  // the ground and neighbours

  g_allocations = 0;
  for (int s = 80; s < 160; ++s) {
    Swing(s);
    g_counting = true;
    p.AfterFixedStep();
    g_counting = false;
  }
  EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
}  // namespace vellura::test
