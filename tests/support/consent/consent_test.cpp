#include "support/consent/consent_test.h"

#include <fmt/format.h>

#include "consent/popup/templates/consent_form.h"
#include "engine/ui/events/raycast.h"

namespace Testing {
namespace {

constexpr double kOpeningSeconds = 0.5;

std::optional<Engine::Vec2> PointOf(std::string_view name) {
  for (const Engine::TapTarget& target : Engine::FindTapTargets()) {
    if (target.object->Name() == name) return target.point;
  }
  return std::nullopt;
}

}  // namespace

void ConsentTest::PrepareRuntime() { Tarnic::GDPR::RegisterConsentTemplates(); }

void ConsentTest::StartUntilAsked() {
  _start = BeginStartingServices();
  if (!RunUntil([] { return CanTapButton("ConsentAcceptAll"); }, 60)) throw std::runtime_error("No consent form came.");
  RunSeconds(kOpeningSeconds);
}

bool ConsentTest::CanTapButton(std::string_view name) { return PointOf(name).has_value(); }

void ConsentTest::TapButton(std::string_view name) {
  const auto point = PointOf(name);
  if (!point) throw std::runtime_error(fmt::format("\"{}\" cannot be tapped.", name));
  Tap(*point);
  RunFrames(3);  // a closing form takes that long to hand its answer on
}

}  // namespace Testing
