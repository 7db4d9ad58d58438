#pragma once
// Base of the screens' user-interface components: collects, once, every button and
// text field below its object so handlers are bound and texts found by name
// without searching the scene again.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"

namespace vellura {

class Button;
class Text;

class UIBase : public Component {
 public:
  // Walks the tree below this object (not the object itself) depth-first, each
  // child before its own children. Only the first call collects.
  void SetupUI();
  bool IsSetuped() const { return b_ui_setuped; }
  // The first collected element of that object name that still exists, or null.
  Ref<Button> GetButton(const std::string& _name) const;
  Ref<Text> GetText(const std::string& _name) const;
  // Replaces the run-time click handlers of the named button with `fnc`; handlers
  // set up in the scene stay. An unknown name changes nothing.
  void AddButtonCallback(const std::string& _name, const std::function<void()>& fnc);

 protected:
  bool b_ui_setuped = false;
  std::vector<Ref<Button>> uilist_button;
  std::vector<Ref<Text>> uilist_text;
};

}  // namespace vellura
