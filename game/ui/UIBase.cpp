/*
 * Gathers the buttons and texts below the object into two lists, from which names are looked up
 * later. Until SetupUI has run the lists are empty, so GetButton and GetText return null and
 * AddButtonCallback binds nothing.
 */
#include "game/ui/UIBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vellura {
namespace {

template <class T>
Ref<T> FirstNamed(const std::vector<Ref<T>>& list, const std::string& name) {
  for (const Ref<T>& element : list)
    if (element && element->gameObject().name() == name) return element;
  return nullptr;
}

}  // namespace

void UIBase::SetupUI() {
  if (b_ui_setuped) return;
  uilist_button.clear();
  uilist_text.clear();
  // Depth-first, each child before its own children; this object itself is not examined.
  std::vector<GameObject*> stack;
  const GameObject& self = gameObject();
  // Pushed last to first, so that the first child is popped first: children A (holding A1) and B
  // come out as A, A1, B.
  for (int i = self.childCount() - 1; i >= 0; --i) stack.push_back(&self.GetChild(i));
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Leaves out everything below a destroyed object too.
    if (o->destroyed()) continue;
    if (Ref<Button> b = o->GetComponent<Button>()) uilist_button.push_back(b);
    if (Ref<Text> t = o->GetComponent<Text>()) uilist_text.push_back(t);
    for (int i = o->childCount() - 1; i >= 0; --i) stack.push_back(&o->GetChild(i));
  }
  b_ui_setuped = true;
}

Ref<Button> UIBase::GetButton(const std::string& _name) const { return FirstNamed(uilist_button, _name); }

Ref<Text> UIBase::GetText(const std::string& _name) const { return FirstNamed(uilist_text, _name); }

void UIBase::AddButtonCallback(const std::string& _name, const std::function<void()>& fnc) {
  Ref<Button> button = GetButton(_name);
  if (!button) return;
  // Clearing first keeps a second call for the same button from running two handlers per click.
  button->onClick().RemoveAllListeners();
  button->onClick().AddListener(fnc);
}

}  // namespace vellura
