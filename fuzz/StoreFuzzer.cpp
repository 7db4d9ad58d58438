// The store file: any content either loads or is kept aside with one error line,
// and a save afterwards always writes a store that loads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/io/Store.h"

namespace {

class MemoryBackend : public vellura::StoreBackend {
 public:
  explicit MemoryBackend(std::string* text) : text_(text) {}
  vellura::StoredText Read() override { return {vellura::StoredText::State::kText, *text_, ""}; }
  bool Update(const Merge& merge, std::string&) override {
    if (std::optional<std::string> text = merge(Read())) *text_ = *text;
    return true;
  }
  std::string KeepAside() override { return "aside"; }

 private:
  std::string* text_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vellura::WorldOptions options;
  options.echo_log = false;
  vellura::World world(options);
  std::string file(reinterpret_cast<const char*>(data), size);
  vellura::Store& store = world.Get<vellura::Store>();
  store.UseBackend(std::make_unique<MemoryBackend>(&file));
  if (world.log().CountErrors() > 1) std::abort();
  auto expected = store.values();
  expected["FuzzProbe"] = 12345;
  store.SetInt("FuzzProbe", 12345);
  if (!store.Save()) std::abort();
  store.UseBackend(std::make_unique<MemoryBackend>(&file));
  if (store.values() != expected || world.log().CountErrors() > 1) std::abort();
  return 0;
}
