#include "bench/PointScene.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"

namespace vellura {

namespace {

std::unique_ptr<World> QuietWorld() {
  WorldOptions options;
  options.echo_log = false;
  return std::make_unique<World>(options);
}

}  // namespace

PointScene::PointScene() : world_(QuietWorld()) {
  RegisterRenderComponents();
  GameObject& sources = world_->CreateObject("Sources");
  sources.SetActive(false);
  point_ = &world_->CreateObject("LineRed", &sources);
  point_->AddComponent<MeshFilter>().SetPrimitive(PrimitiveType::kSphere);
  MeshRenderer& look = point_->AddComponent<MeshRenderer>();
  look.SetColor({0.9f, 0.2f, 0.2f, 1.0f});
  look.SetLit(false);
  GameObject& clones = world_->CreateObject("Clones");
  line_ = &world_->CreateObject("LineParent", &clones);
}

void PointScene::CopyPoints(int64_t count) {
  const Vector3 scale{0.3f, 0.3f, 0.3f};
  for (int64_t i = 0; i < count; ++i) {
    GameObject& copy = world_->Instantiate(*point_, line_);
    copy.transform().SetPosition({static_cast<float>(i % 64), 0.5f, static_cast<float>(i / 64)});
    copy.transform().SetLocalScale(scale);
    copy.SetActive(true);
  }
}

void PointScene::DestroyPoints(bool last_to_first) {
  const int n = line_->childCount();
  for (int i = 0; i < n; ++i) world_->Destroy(line_->GetChild(last_to_first ? n - 1 - i : i));
  line_->DetachChildren();
  world_->Frame(1.0 / 60);
}

}  // namespace vellura
