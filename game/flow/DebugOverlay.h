#pragma once
// The debug overlay as the game main controller sees it (its child "DebugUI"):
// switched off at every start and restart. The developer tools implement it.
namespace vellura {

class DebugOverlay {
 public:
  virtual void ClearAll() = 0;

 protected:
  ~DebugOverlay() = default;
};

}  // namespace vellura
