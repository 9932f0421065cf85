/*
 * Holds one instance of a screen; removal empties the reference before it destroys the object, so
 * a second removal does nothing.
 */
#include "ads/screens/shown_screen.h"

namespace Tarnic::Ads {

bool ShownScreen::Show(const Template* screenTemplate, std::string name) {
  if (_root || !screenTemplate) return false;
  _root = Instantiate(*screenTemplate, std::move(name));
  _root->KeepAcrossLoads();
  return true;
}

void ShownScreen::Remove() {
  if (SceneObject* root = std::exchange(_root, nullptr).Get()) root->Destroy();
}

}  // namespace Tarnic::Ads
