#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/SceneFaults.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/SceneErrors.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Probe::Register();
    Probe::Journal().clear();
    world = MakeWorld();
    dir = TempDir("scene");
  }
  // The text goes in directly, with "scene.json" as the name that error messages quote. Includes
  // are looked up in dir, so a test must write them there before it calls this.
  void Load(const std::string& text) { SceneLoader::LoadText(*world, text, "scene.json", dir); }
  // Hands the failure back as text, so that a test can look for the parts that matter without
  // fixing the whole wording.
  std::string LoadError(const std::string& text) {
    return SceneErrorOf([&] { Load(text); });
  }
  std::unique_ptr<World> world;
  std::string dir;
};

TEST_F(SceneLoaderTest, BuildsTheTreeResolvesReferencesAndWakesInFileOrder) {
  // target_ and peer_ name children that come later in the text, so they can be resolved only once
  // the tree stands.
  Load(R"({"settings": {"fixed_dt": 0.02},
    "objects": [
      {"name": "App", "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": [{"type": "Probe", "label_": "app", "target_": "App/Hidden", "peer_": "App/Child",
                       "speed_": 2.5, "points_": [[0, 0, 0], [1, 0, 1]]}],
       "children": [
         {"name": "Hidden", "active": false, "components": [{"type": "Probe", "label_": "hidden"}]},
         {"name": "Child", "layer": 8, "components": [{"type": "Probe", "label_": "child"}]}]}]})");
  GameObject& app = world->Child("App");
  Probe& p = app.Require<Probe>();
  EXPECT_EQ(p.target_.get(), &app.Child("Hidden"));
  // The scene gives just the path of an object; the field's type decides that its Probe is meant.
  EXPECT_EQ(p.peer_.get(), &app.Child("Child").Require<Probe>());
  EXPECT_FLOAT_EQ(p.speed_, 2.5f);
  EXPECT_EQ(p.points_.size(), 2u);
  EXPECT_EQ(app.transform().position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(app.Child("Child").layer(), 8);
  // The hidden object gets no entry, and the parent wakes before its child. The labels in the
  // entries also show that fields are filled in before Awake runs.
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"app:Awake", "app:OnEnable", "child:Awake", "child:OnEnable"}));
}

TEST_F(SceneLoaderTest, IncludedFilesStandWhereTheyAreNamed) {
  // The file holds an array, and both of its objects become children of Stages in place of the one
  // include entry.
  std::ofstream(dir + "/stages.json") << R"([{"name": "Stage1"}, {"name": "Stage2"}])";
  Load(R"({"objects": [{"name": "Stages", "children": [{"include": "stages.json"}]}]})");
  EXPECT_TRUE(world->Find("Stages/Stage2"));
}

TEST_F(SceneLoaderTest, BadScenesFailWithAMessageNamingFileObjectAndField) {
  struct Case {
    const char* scene;
    std::vector<const char*> mentions;
  };
  // Each scene has one fault, listed with the fragments its message must contain. In the peer_
  // case A may well refer to itself, having a Probe; B fails because C exists but carries none.
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "sped_": 1}]}]}]})",
       {"scene.json", "A/B", "Probe.sped_", "unknown field"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", {"A", "unknown component type 'Nope'"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed_": "fast"}]}]})",
       {"Probe.speed_", "expected a number"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target_": "A/Ghost"}]}]})",
       {"Probe.target_", "'A/Ghost' names nothing"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "peer_": "A"}]},
                       {"name": "B", "components": [{"type": "Probe", "peer_": "C"}]}, {"name": "C"}]})",
       {"B", "Probe.peer_", "'C' has no"}},
      {R"({"objects": [{"name": "A", "colour": 1}]})", {"A", "unknown key 'colour'"}},
      {R"({"objects": [{"name": "A",}]})", {"scene.json", "line 1", "not valid JSON"}},
      {R"({"objects": [{"include": "missing.json"}]})", {"missing.json", "cannot be read"}},
      {R"({"settings": {"fixed_dt": -1}, "objects": []})", {"fixed_dt"}},
      // Found by fuzzing: a number too large for any type is a clear error, not an abort.
      {R"({"objects": [9777e777779777777]})", {"scene.json", "not valid JSON"}},
      {R"({"objects": [{"name": "A", "layer": 99999999999}]})", {"A: layer", "integer out of range"}},
  };
  for (const Case& c : cases) {
    world = MakeWorld();
    const std::string error = LoadError(c.scene);
    // ASSERT ends the whole test, so the cases after a bad scene that loads without an error are
    // not tried.
    ASSERT_FALSE(error.empty()) << c.scene;
    for (const char* m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << error << " lacks " << m;
  }
}

// Nesting 100,000 deep, in the scene and in a file it includes, is a clear error
// rather than a stack overflow (the parser would take it; copying, printing and
// reading it into fields recurse).
TEST_F(SceneLoaderTest, FilesNestedFarTooDeepFailWithAClearError) {
  constexpr int kDepth = 100000;
  // The brackets balance, so this is well-formed JSON and only its depth can be refused.
  const std::string arrays = std::string(kDepth, '[') + std::string(kDepth, ']');
  std::string objects;
  // With a depth of 2 this would give {"a": {"a": 1}}.
  for (int i = 0; i < kDepth; ++i) objects += "{\"a\": ";
  objects += "1" + std::string(kDepth, '}');
  std::ofstream(dir + "/deep_arrays.json") << arrays;
  std::ofstream(dir + "/deep_objects.json") << objects;
  // The first case is deep in the scene text itself, the others in an included file. The message
  // must name the file that holds the nesting, not the scene that includes it.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"objects": )" + arrays + "}", "scene.json"},
      {R"({"objects": [{"name": "S", "children": [{"include": "deep_arrays.json"}]}]})", "deep_arrays.json"},
      {R"({"objects": [{"name": "S", "children": [{"include": "deep_objects.json"}]}]})", "deep_objects.json"},
  };
  for (const auto& [scene, file] : cases) {
    world = MakeWorld();
    const std::string error = LoadError(scene);
    EXPECT_NE(error.find(file), std::string::npos) << error;
    // The file name alone would not do, as a plain syntax error names the file too.
    EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
  }
}

// An include with "as" that cannot be built leaves an empty inactive object of
// that name in its place, the error kept under its path; the rest of the scene,
// the object after it included, loads where it stands.
TEST_F(SceneLoaderTest, AnIncludeTheSceneCanDoWithoutCostsOnlyItsOwnObject) {
  constexpr int kDepth = 100000;
  // Pairs of the text of b.json and a fragment of the expected error. The first three parse but
  // are not a single object named B: an array is refused even when its one element has the right
  // name. The last two have the right shape and fail only over a component type or a reference
  // inside them.
  const std::pair<std::string, const char*> cases[] = {
      {"[]", "expected one object named \"B\""},
      {R"([{"name": "B"}])", "expected one object named \"B\""},
      {R"({"name": "C"})", "expected one object named \"B\""},
      {R"({"name": "B",)", "not valid JSON"},
      {std::string(kDepth, '[') + std::string(kDepth, ']'), "nested deeper than"},
      {R"({"name": "B", "children": [{"name": "X", "components": [{"type": "Nope"}]}]})", "unknown component type"},
      {R"({"name": "B", "components": [{"type": "Probe", "target_": "A/Ghost"}]})", "'A/Ghost' names nothing"},
  };
  for (const auto& [text, why] : cases) {
    SCOPED_TRACE(why);
    world = MakeWorld();
    // Opening the stream truncates the file, so each case replaces the text of the last. The
    // temporary stream is destroyed, and so flushed, at the end of the statement, before Load
    // reads the file.
    std::ofstream(dir + "/b.json") << text;
    std::ofstream(dir + "/c.json") << R"({"name": "C", "components": [{"type": "Probe", "label_": "c"}]})";
    Load(R"({"objects": [{"name": "A", "children": [
      {"name": "Before"}, {"include": "b.json", "as": "B"}, {"include": "c.json", "as": "C"}]}]})");
    GameObject& a = world->Child("A");
    ASSERT_EQ(a.childCount(), 3);
    GameObject& b = a.GetChild(1);
    EXPECT_EQ(b.name(), "B");
    EXPECT_FALSE(b.activeSelf());
    // This matters most for the case with a child X: nothing half built may stay behind.
    EXPECT_EQ(b.childCount(), 0);
    EXPECT_FALSE(b.GetComponent<Probe>());
    // The key is the full path in the scene, not the bare name given by "as".
    const std::string* error = world->Get<SceneFaults>().Find("A/B");
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->find("b.json"), std::string::npos) << *error;
    EXPECT_NE(error->find(why), std::string::npos) << *error;
    EXPECT_EQ(a.GetChild(2).Require<Probe>().label_, "c");
    EXPECT_EQ(world->Get<SceneFaults>().Find("A/C"), nullptr);
  }
}

// A reference into an object that stands in for a damaged file fails the object
// that holds it, when that too can be done without (a stage and its pre-drawn lines).
TEST_F(SceneLoaderTest, AReferenceIntoAStandInCostsTheObjectThatHoldsIt) {
  std::ofstream(dir + "/lines.json") << "garbage";
  // This file is sound by itself; it fails only because its target lies in the damaged one.
  std::ofstream(dir + "/stage.json")
      << R"({"name": "Stage", "components": [{"type": "Probe", "target_": "Lines/Red"}]})";
  // Refers to itself, so it must load whatever happened to the two before it.
  std::ofstream(dir + "/next.json") << R"({"name": "Next", "components": [{"type": "Probe", "target_": "Next"}]})";
  Load(R"({"objects": [{"include": "lines.json", "as": "Lines"}, {"include": "stage.json", "as": "Stage"},
                       {"include": "next.json", "as": "Next"}]})");
  EXPECT_NE(world->Get<SceneFaults>().Find("Lines"), nullptr);
  const std::string* error = world->Get<SceneFaults>().Find("Stage");
  ASSERT_NE(error, nullptr);
  EXPECT_NE(error->find("'Lines/Red' names nothing"), std::string::npos) << *error;
  EXPECT_FALSE(world->Child("Stage").GetComponent<Probe>());
  EXPECT_EQ(world->roots()[1]->name(), "Stage");
  EXPECT_EQ(world->Child("Next").Require<Probe>().target_.get(), &world->Child("Next"));
}

TEST_F(SceneLoaderTest, FieldsDumpAsTheyWereRead) {
  Load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label_": "x", "target_": "A",
          "speed_": 1.5, "points_": [[1, 2, 3]]}]}]})");
  const Component& p = world->Child("A").Require<Probe>();
  const Json dump = p.type().write_fields(p);
  EXPECT_EQ(dump["label_"], "x");
  // A reference is written as the path of its object, the same form the scene uses.
  EXPECT_EQ(dump["target_"], "A");
  // A reference that was never set is written as null.
  EXPECT_EQ(dump["peer_"], nullptr);
  EXPECT_EQ(dump["points_"], Json::parse("[[1.0, 2.0, 3.0]]"));
}

}  // namespace
}  // namespace vellura::test
