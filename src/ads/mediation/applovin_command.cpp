/*
 * Offers the SDK's debugger screen as a command in the "Applovin" group; the call is static, so it
 * needs no component state.
 */
#include "ads/mediation/applovin_command.h"

#include "framework/expose/expose.h"
#include "sdk/mediation/mediation_sdk.h"

namespace Tarnic::ApplovinMax {

void ApplovinCommand::Expose(ExposedMembers& members) {
  members.Method("ShowMediationDebugger", &ApplovinCommand::ShowMediationDebugger, {.groupName = "Applovin"});
}

void ApplovinCommand::ShowMediationDebugger() { Sdk::GetMediationSdk().ShowMediationDebugger(); }

}  // namespace Tarnic::ApplovinMax
