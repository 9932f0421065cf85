#pragma once

#include <string_view>

#include "consent/gdpr_manager.h"
#include "consent/idfa/idfa_manager.h"
#include "support/engine/screen_reader.h"
#include "support/tracking/tracking_test.h"

namespace Testing {

/// A test whose service list goes on to the consent storage, the advertising id and the consent manager. A first start
/// waits for the form: use `StartAcceptingAll`, or `StartUntilAsked`, taps and `FinishStart`.
class ConsentTest : public TrackingTest, public ScreenReader {
 protected:
  ConsentTest() { AddServices<Tarnic::GDPR::ConsentStorage, Tarnic::IDFA::IdfaManager, Tarnic::GDPR::GDPRManager>(); }

  /// An override must call this one, which registers the form.
  void PrepareRuntime() override;

  void StartUntilAsked();
  Outcome FinishStart() { return Await(_start.value()); }
  /// Adds these services and starts the whole list.
  template <class... T>
  Outcome StartAcceptingAll() {
    AddServices<T...>();
    StartUntilAsked();
    TapButton("ConsentAcceptAll");
    return FinishStart();
  }

  [[nodiscard]] static auto& Consents() { return Get<Tarnic::GDPR::ConsentStorage>(); }
  [[nodiscard]] static auto& Gdpr() { return Get<Tarnic::GDPR::GDPRManager>(); }

  /// Throws when a finger could not reach it now.
  void TapButton(std::string_view name);

 private:
  std::optional<Engine::Task<Outcome>> _start;
};

}  // namespace Testing
