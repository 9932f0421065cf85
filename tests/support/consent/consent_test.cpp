#include "support/consent/consent_test.h"

#include "consent/popup/templates/consent_form.h"

namespace Testing {
namespace {

constexpr double kOpeningSeconds = 0.5;

}  // namespace

void ConsentTest::PrepareRuntime() { Tarnic::GDPR::RegisterConsentTemplates(); }

void ConsentTest::StartUntilAsked() {
  _start = BeginStartingServices();
  if (!RunUntil([] { return CanTap("ConsentAcceptAll"); }, 60)) throw std::runtime_error("No consent form came.");
  RunSeconds(kOpeningSeconds);
}

void ConsentTest::TapButton(std::string_view name) {
  Tap(TapPointOf(name));
  RunFrames(3);  // a closing form takes that long to hand its answer on
}

}  // namespace Testing
