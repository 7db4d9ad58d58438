// What the store's keys give the music and the effects: each its own key once
// set, else the first switch's, and a value the game never writes is as if absent.
#include "game/sound/SoundSetting.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/io/Store.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

TEST(SoundSetting, MusicAndEffectsReadTheirOwnKeyElseTheFirstSwitch) {
  const struct {
    std::map<std::string, int> store;
    bool music, effects;
  } cases[] = {
      {{}, true, true},
      {{{"Sound_Enabled", 0}}, false, false},
      {{{"Sound_Enabled", 0}, {"Music_Enabled", 1}}, true, false},
      {{{"Music_Enabled", 0}, {"Effects_Enabled", 1}}, false, true},
      {{{"Sound_Enabled", 0}, {"Music_Enabled", 7}}, false, false},
      {{{"Sound_Enabled", 3}, {"Effects_Enabled", 0}}, true, false},
  };
  for (const auto& c : cases) {
    auto world = MakeWorld();
    Store& store = world->Get<Store>();
    std::string shown;
    for (const auto& [key, value] : c.store) {
      store.SetInt(key, value);
      shown += key + "=" + std::to_string(value) + " ";
    }
    EXPECT_EQ(SoundSetting::MusicOn(store), c.music) << shown;
    EXPECT_EQ(SoundSetting::EffectsOn(store), c.effects) << shown;
  }
}

}  // namespace
}  // namespace vellura::test
