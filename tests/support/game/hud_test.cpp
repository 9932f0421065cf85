#include "support/game/hud_test.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/events/raycast.h"
#include "engine/ui/visuals/label.h"

namespace Testing {

using namespace Engine;

std::vector<std::string> HudTest::Tappable() {
  std::vector<std::string> names;
  for (const TapTarget& target : FindTapTargets()) names.push_back(target.object->Name());
  return names;
}

bool HudTest::CanTap(std::string_view name) { return FindTapPoint(Named(name)).has_value(); }

void HudTest::TapWidget(std::string_view name) {
  constexpr double kSettlingSeconds = 0.6;
  if (!RunUntil([&] { return CanTap(name); })) throw std::runtime_error(std::string(name) + " cannot be tapped.");
  Tap(*FindTapPoint(Named(name)));
  RunSeconds(kSettlingSeconds);
}

std::vector<std::string> HudTest::TextsOf(std::string_view name) {
  std::vector<std::string> texts;
  for (const Label* label : Named(name).GetAllInChildren<Label>()) texts.push_back(label->Text());
  return texts;
}

}  // namespace Testing
