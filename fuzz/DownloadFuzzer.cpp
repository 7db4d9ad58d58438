// A downloaded text: whatever a server answers (status and body), the text loader
// ends READY or ERROR within its attempts, and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/http/HttpService.h"
#include "game/stage_data/ParseMapSheets.h"
#include "game/stage_data/RegisterStageData.h"
#include "game/stage_data/ResourceCacheText.h"

namespace {

// Answers every request at the next poll with the status and body it was given.
class CannedClient : public vellura::HttpClient {
 public:
  CannedClient(int status, std::string body) : status_(status), body_(std::move(body)) {}
  void Poll() override {
    for (auto& r : pending_) r->Finish(status_, body_, status_ == 0 ? "connection refused" : "");
    pending_.clear();
  }
  int InFlight() const override { return static_cast<int>(pending_.size()); }

 protected:
  void Start(std::shared_ptr<vellura::HttpRequest> request) override { pending_.push_back(std::move(request)); }

 private:
  int status_;
  std::string body_;
  std::vector<std::shared_ptr<vellura::HttpRequest>> pending_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    vellura::RegisterStageDataComponents();
    return true;
  }();
  (void)registered;
  if (size < 2) return 0;
  const int status = (data[0] << 8 | data[1]) % 600;  // 0: no answer at all
  vellura::WorldOptions options;
  options.echo_log = false;
  vellura::World world(options);
  world.Get<vellura::HttpService>().UseClient(
      std::make_unique<CannedClient>(status, std::string(reinterpret_cast<const char*>(data) + 2, size - 2)));
  auto& loader = world.CreateObject("Loader").AddComponent<vellura::ResourceCacheText>();
  loader.asset_path = "http://127.0.0.1/output.json";
  loader.StartRoutine(loader._StartReadFromNetwork());
  for (int frame = 0; frame < 10 && !loader.IsReady() && !loader.IsError(); ++frame) world.Frame(1.0 / 60);
  if (!loader.IsReady() && !loader.IsError()) std::abort();
  if (loader.IsReady() && loader.asset) {
    vellura::BlockDataList sheets;
    std::string error;
    vellura::ParseMapSheets(loader.asset->text(), sheets, error);
  }
  return 0;
}
