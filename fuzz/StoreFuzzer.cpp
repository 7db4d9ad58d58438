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

// The store file in memory: empty when there is none (it was kept aside).
class MemoryBackend : public vellura::StoreBackend {
 public:
  explicit MemoryBackend(std::optional<std::string>* file) : file_(file) {}
  vellura::StoredText Read() override {
    if (!*file_) return {};
    return {vellura::StoredText::State::kText, **file_, ""};
  }
  bool Update(const Merge& merge, std::string&) override {
    if (std::optional<std::string> text = merge(Read())) *file_ = std::move(text);
    return true;
  }
  std::string KeepAside() override {
    file_->reset();
    return "aside";
  }

 private:
  std::optional<std::string>* file_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vellura::WorldOptions options;
  options.echo_log = false;
  vellura::World world(options);
  std::optional<std::string> file(std::string(reinterpret_cast<const char*>(data), size));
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
