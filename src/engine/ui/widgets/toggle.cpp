/*
 * Holds an on/off state and mirrors it in the check mark; SetOnSilently raises stateChanged, and
 * SetOn adds valueChanged on a real change.
 */
#include "engine/ui/widgets/toggle.h"

namespace Engine {

void Toggle::SetOn(bool on) {
  if (on == _on) return;
  SetOnSilently(on);
  valueChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
  _on = on;
  if (_checkMark) _checkMark->SetActive(on);
  stateChanged.Raise();
}

void Toggle::SetCheckMark(Ref<SceneObject> mark) {
  _checkMark = std::move(mark);
  SetOnSilently(_on);
}

}  // namespace Engine
