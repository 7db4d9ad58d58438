#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

class LifetimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Probe::Register();
    Probe::Journal().clear();
    world = MakeWorld();
  }
  std::unique_ptr<World> world;
};

TEST_F(LifetimeTest, DestroyedObjectReadsNullAtOnceButStaysInItsParentUntilTheFrameEnds) {
  GameObject& parent = world->CreateObject("Clones");
  GameObject& child = world->CreateObject("Point", &parent);
  Probe& probe = child.AddComponent<Probe>();
  probe.label_ = "p";
  Ref<GameObject> ref = &child;
  Ref<Probe> probe_ref = &probe;
  world->Frame(1.0 / 60);
  Probe::Journal().clear();

  world->Destroy(child);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(probe_ref);
  EXPECT_THROW(probe_ref->Ping(), NullReferenceError);
  EXPECT_EQ(parent.childCount(), 1);  // a loop over the children sees a stable count
  EXPECT_FALSE(parent.Find("Point"));
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}));

  Probe::Journal().clear();
  world->Frame(1.0 / 60);
  EXPECT_TRUE(Probe::Journal().empty());  // no further handler
  EXPECT_EQ(parent.childCount(), 0);
}

TEST_F(LifetimeTest, ClearingAContainerDestroysThenDetachesSoItIsEmptyAtOnce) {
  GameObject& clones = world->CreateObject("Clones");
  for (int i = 0; i < 5; ++i) world->CreateObject("Point", &clones);
  world->Destroy(clones.GetChild(1));  // one already gone: emptying takes it as it is
  world->EmptyContainer(clones);
  EXPECT_EQ(clones.childCount(), 0);
  world->CreateObject("Fresh", &clones);
  world->Frame(1.0 / 60);
  ASSERT_EQ(clones.childCount(), 1);
  EXPECT_EQ(clones.GetChild(0).name(), "Fresh");
  EXPECT_EQ(world->roots().size(), 1u);  // the detached, destroyed points are freed
  EXPECT_EQ(world->LiveObjectCount(), 2u);
}

TEST_F(LifetimeTest, DetachedChildrenKeepTheirWorldTransform) {
  GameObject& parent = world->CreateObject("P");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 90, 0});
  GameObject& child = world->CreateObject("C", &parent);
  child.transform().SetLocalPosition({0, 0, 5});
  const Vector3 before = child.transform().position();
  parent.DetachChildren();
  EXPECT_EQ(child.parent(), nullptr);
  EXPECT_NEAR(child.transform().position().x, before.x, 1e-4);
  EXPECT_NEAR(child.transform().position().z, before.z, 1e-4);
  EXPECT_NEAR(child.transform().eulerAngles().y, 90.0f, 1e-3);
}

TEST_F(LifetimeTest, FindWalksSlashPathsIncludingInactiveObjectsAndPicksSameNamedSiblingsByIndex) {
  GameObject& ui = world->CreateObject("UI");
  GameObject& canvas = world->CreateObject("Canvas", &ui);
  canvas.SetActive(false);
  GameObject& size = world->CreateObject("Size", &canvas);
  GameObject& first = world->CreateObject("Button", &size);
  GameObject& second = world->CreateObject("Button", &size);
  EXPECT_EQ(world->Find("UI/Canvas/Size").get(), &size);
  EXPECT_EQ(ui.Find("Canvas/Size/Button").get(), &first);
  EXPECT_EQ(ui.Find("Canvas/Size/Button#1").get(), &second);
  EXPECT_FALSE(ui.Find("Canvas/Size/Button#2"));
  EXPECT_FALSE(ui.Find("Canvas/Missing"));
  EXPECT_THROW(ui.Child("Canvas/Missing"), EngineError);
  EXPECT_THROW(size.GetChild(2), EngineError);
}

// Names are kept as numbers in the world's table: a rename, a destroyed namesake
// and a template from another world must all still find by the text.
TEST_F(LifetimeTest, FindFollowsRenamesSkipsDestroyedNamesakesAndReadsCopiedNames) {
  GameObject& line = world->CreateObject("Line");
  GameObject& first = world->CreateObject("Point", &line);
  GameObject& second = world->CreateObject("Point", &line);
  GameObject& third = world->CreateObject("Point", &line);
  second.SetName("Last");
  EXPECT_EQ(second.name(), "Last");
  EXPECT_EQ(line.Find("Last").get(), &second);
  EXPECT_EQ(line.Find("Point#1").get(), &third);  // the renamed one no longer counts
  EXPECT_EQ(world->Find("Line/Last").get(), &second);
  EXPECT_EQ(second.Path(), "Line/Last");

  world->Destroy(first);  // still in the list until the frame ends, but not found
  EXPECT_EQ(line.Find("Point").get(), &third);
  EXPECT_FALSE(line.Find("Point#1"));
  line.SetName("Renamed");
  EXPECT_FALSE(world->Find("Line"));
  EXPECT_EQ(world->Find("Renamed/Point").get(), &third);

  std::unique_ptr<World> other = MakeWorld();
  GameObject& copy = other->Instantiate(second);
  EXPECT_EQ(copy.name(), "Last");
  EXPECT_EQ(other->Find("Last").get(), &copy);
  EXPECT_FALSE(other->Find("Point"));  // only names the other world has
}

TEST_F(LifetimeTest, InstantiatedCopyPointsItsInternalReferencesIntoTheCopy) {
  GameObject& outside = world->CreateObject("Outside");
  GameObject& sources = world->CreateObject("Sources");
  sources.SetActive(false);
  GameObject& tmpl = world->CreateObject("Heli", &sources);
  GameObject& tilt = world->CreateObject("Tilt", &tmpl);
  Probe& body = tmpl.AddComponent<Probe>();
  Probe& tilt_probe = tilt.AddComponent<Probe>();
  body.label_ = "heli";
  body.target_ = &tilt;
  body.peer_ = &tilt_probe;
  tilt_probe.label_ = "tilt";
  tilt_probe.target_ = &outside;
  body.points_ = {{1, 2, 3}};
  body.on_awake = [](Probe&) {};  // run-time state is not copied

  GameObject& clones = world->CreateObject("Clones");
  Probe::Journal().clear();
  GameObject& copy = world->Instantiate(tmpl, &clones);
  EXPECT_EQ(copy.name(), "Heli");
  EXPECT_EQ(copy.parent(), &clones);
  GameObject& copy_tilt = copy.Child("Tilt");
  Probe& copy_body = copy.Require<Probe>();
  EXPECT_EQ(copy_body.target_.get(), &copy_tilt);
  EXPECT_EQ(copy_body.peer_.get(), &copy_tilt.Require<Probe>());
  EXPECT_EQ(copy_tilt.Require<Probe>().target_.get(), &outside);  // outside the template: kept
  EXPECT_EQ(copy_body.points_, body.points_);
  EXPECT_FALSE(copy_body.on_awake);
  // Awake and OnEnable ran inside the call, with the references already in place.
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"heli:Awake", "heli:OnEnable", "tilt:Awake", "tilt:OnEnable"}));
  // The template itself is untouched and still hidden.
  EXPECT_EQ(body.target_.get(), &tilt);
  EXPECT_FALSE(tmpl.activeInHierarchy());
}

TEST_F(LifetimeTest, CopyKeepsTheTemplatesActiveFlagAndPlacement) {
  GameObject& tmpl = world->CreateObject("T");
  tmpl.SetActive(false);
  GameObject& copy = world->Instantiate(tmpl, Vector3{1, 2, 3}, Quaternion::Euler(0, 45, 0));
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_EQ(copy.transform().position(), (Vector3{1, 2, 3}));
  EXPECT_NEAR(copy.transform().eulerAngles().y, 45.0f, 1e-3);
}

// A handle is made when the first Ref to an object or component is: copies that
// nobody refers to (a line's points) take no slot. A Ref made to something
// already destroyed reads as null, as one made before does.
TEST_F(LifetimeTest, HandlesAreMadeOnFirstUseAndNeverForTheDestroyed) {
  GameObject& original = world->CreateObject("Point");
  original.AddComponent<Probe>();
  const size_t before = world->handles().LiveCount();
  GameObject& copy = world->Instantiate(original);
  GameObject& doomed = world->Instantiate(original);
  EXPECT_EQ(world->handles().LiveCount(), before) << "copies nobody refers to";

  const Ref<GameObject> ref = &copy;
  const Ref<Probe> probe = copy.GetComponent<Probe>();
  EXPECT_EQ(world->handles().LiveCount(), before + 2);
  EXPECT_EQ(ref.get(), &copy);
  EXPECT_EQ(Ref<GameObject>(&copy).id(), ref.id()) << "one handle per object";

  Component& doomed_probe = *doomed.components()[0];
  world->Destroy(doomed);
  EXPECT_FALSE(Ref<GameObject>(&doomed));
  EXPECT_FALSE(Ref<Component>(&doomed_probe));
  world->Destroy(copy);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(probe);
  world->Frame(1.0 / 60);
  EXPECT_EQ(world->handles().LiveCount(), before) << "freed with their objects";

  // Later copies may be put where the freed ones were: each gets a handle of its own.
  for (int i = 0; i < 2; ++i) {
    GameObject& next = world->Instantiate(original);
    const Ref<GameObject> next_ref = &next;
    EXPECT_EQ(next_ref.get(), &next);
    EXPECT_NE(next_ref.id(), ref.id());
  }
  EXPECT_FALSE(ref);
  EXPECT_FALSE(probe);
}

// However many components an object has (the first two are kept inside it), they
// keep the order they were added in: on the object, in its copies, in lookups and
// in the handlers they get.
TEST_F(LifetimeTest, ComponentsKeepTheirOrderHoweverMany) {
  for (const int count : {1, 2, 3, 5}) {
    SCOPED_TRACE(count);
    GameObject& original = world->CreateObject("Holder");
    std::vector<std::string> labels, woken;
    for (int i = 0; i < count; ++i) {
      original.AddComponent<Probe>().label_ = std::to_string(i);
      labels.push_back(std::to_string(i));
      woken.push_back(std::to_string(i) + ":Awake");
      woken.push_back(std::to_string(i) + ":OnEnable");
    }
    Probe::Journal().clear();
    GameObject& copy = world->Instantiate(original);
    EXPECT_EQ(Probe::Journal(), woken);
    for (const GameObject* o : {&original, &copy}) {
      ASSERT_EQ(o->components().size(), static_cast<size_t>(count));
      std::vector<std::string> seen;
      for (const auto& c : o->components()) seen.push_back(static_cast<const Probe&>(*c).label_);
      EXPECT_EQ(seen, labels);
      EXPECT_EQ(o->GetComponent<Probe>()->label_, "0");
      EXPECT_EQ(static_cast<const Probe&>(*o->components()[static_cast<size_t>(count - 1)]).label_, labels.back());
    }
  }
}

TEST_F(LifetimeTest, ComponentLookupOnAnObjectAndItsParents) {
  GameObject& root = world->CreateObject("Root");
  GameObject& leaf = world->CreateObject("Leaf", &world->CreateObject("Mid", &root));
  Probe& p = root.AddComponent<Probe>();
  EXPECT_FALSE(leaf.GetComponent<Probe>());
  EXPECT_EQ(leaf.GetComponentInParent<Probe>().get(), &p);
  EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 1u);
  EXPECT_THROW(leaf.Require<Probe>(), EngineError);
}

TEST_F(LifetimeTest, TransformHierarchyComposesPositionRotationAndScale) {
  GameObject& parent = world->CreateObject("P");
  parent.transform().SetLocalPosition({0, 10, 0});
  parent.transform().SetLocalEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& child = world->CreateObject("C", &parent);
  child.transform().SetLocalPosition({0, 0, 1});
  // +z of a parent turned 90 degrees about y points along world +x.
  const Vector3 p = child.transform().position();
  EXPECT_NEAR(p.x, 2.0f, 1e-5);
  EXPECT_NEAR(p.y, 10.0f, 1e-5);
  EXPECT_NEAR(p.z, 0.0f, 1e-5);
  EXPECT_NEAR(child.transform().forward().x, 1.0f, 1e-5);
  EXPECT_NEAR(child.transform().right().z, -1.0f, 1e-5);
  child.transform().SetPosition({4, 10, 0});
  EXPECT_NEAR(child.transform().localPosition().z, 2.0f, 1e-5);
}

// Setting both at once must land exactly where setting the position, then the
// rotation, lands, under any parent, and still drop an inverse kept of the object.
TEST_F(LifetimeTest, SettingPositionAndRotationAtOnceEqualsSettingThemInTurn) {
  struct Case {
    const char* what;
    Vector3 parent_position;
    Vector3 parent_degrees;
    Vector3 parent_scale;
    bool has_parent;
  };
  const Case cases[] = {
      {"no parent", {}, {}, {1, 1, 1}, false},
      {"a moved, turned parent", {3, -2, 7}, {10, 75, -30}, {1, 1, 1}, true},
      {"a parent scaled unevenly", {-1, 4, 2}, {0, 200, 15}, {2, 0.5f, 3}, true},
  };
  const Vector3 position{1.5f, -0.25f, 9};
  const Quaternion rotation{0.1f, 0.7f, -0.2f, 0.6f};  // not of unit length
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* parent = nullptr;
    if (c.has_parent) {
      parent = &world->CreateObject("Parent");
      parent->transform().SetLocalPosition(c.parent_position);
      parent->transform().SetLocalEulerAngles(c.parent_degrees);
      parent->transform().SetLocalScale(c.parent_scale);
    }
    Transform& in_turn = world->CreateObject("InTurn", parent).transform();
    in_turn.SetPosition(position);
    in_turn.SetRotation(rotation);
    GameObject& at_once = world->CreateObject("AtOnce", parent);
    GameObject& child = world->CreateObject("Child", &at_once);
    at_once.transform().InverseTransformPoint({0, 0, 0});  // its inverse is kept from here
    at_once.transform().SetPositionAndRotation(position, rotation);
    EXPECT_EQ(at_once.transform().localPosition(), in_turn.localPosition());
    EXPECT_EQ(at_once.transform().localRotation(), in_turn.localRotation());
    // Placing the child reads the inverse of where the object stands now.
    child.transform().SetPosition({0, 1, 0});
    EXPECT_NEAR(glm::length(child.transform().position() - Vector3{0, 1, 0}), 0.0f, 1e-4f);
    if (parent != nullptr) world->Destroy(*parent);
    world->Destroy(in_turn.gameObject());
    world->Destroy(at_once);
    world->Frame(1.0 / 60.0);
  }
}

// Placing in world space reuses the inverse matrix worked out for the last
// placement: whatever moved the line since must still place a point where it
// was asked to stand.
TEST_F(LifetimeTest, PlacingInTheWorldFollowsEveryChangeAboveThePoint) {
  struct Case {
    const char* what;
    std::function<void(GameObject& top, GameObject& line)> change;
  };
  const Case cases[] = {
      {"the line, still empty, moves",
       [](GameObject&, GameObject& line) {
         line.transform().SetLocalPosition({1, 2, 3});
       }},
      {"a point is laid, then the line moves",
       [](GameObject&, GameObject& line) {
         line.world().CreateObject("Point", &line).transform().SetPosition({1, 0, 0});
         line.transform().SetLocalPosition({1, 2, 3});
       }},
      {"the top turns",
       [](GameObject& top, GameObject&) {
         top.transform().SetLocalEulerAngles({0, 45, 0});
       }},
      {"the top grows",
       [](GameObject& top, GameObject&) {
         top.transform().SetLocalScale({3, 1, 2});
       }},
      {"the line changes parent", [](GameObject&, GameObject& line) { line.SetParent(nullptr, false); }},
      {"the top lets its children go", [](GameObject& top, GameObject&) { top.DetachChildren(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& top = world->CreateObject("Top");
    top.transform().SetLocalPosition({0, 5, 0});
    top.transform().SetLocalEulerAngles({0, 90, 0});
    GameObject& line = world->CreateObject("Line", &top);
    line.transform().SetLocalScale({2, 2, 2});
    line.transform().InverseTransformPoint({0, 0, 0});  // the line's inverse is kept from here
    c.change(top, line);
    GameObject& point = world->CreateObject("Point", &line);
    point.transform().SetPosition({4, 0, 2});
    const Vector3 at = point.transform().position();
    EXPECT_NEAR(at.x, 4.0f, 1e-4);
    EXPECT_NEAR(at.y, 0.0f, 1e-4);
    EXPECT_NEAR(at.z, 2.0f, 1e-4);
    world->Destroy(top);
    world->Destroy(line);
    world->Frame(1.0 / 60.0);
  }
}

}  // namespace
}  // namespace vellura::test
