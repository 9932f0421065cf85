#pragma once

namespace Tarnic::GDPR {

/// Registers the consent form in portrait and in landscape.
void RegisterConsentTemplates();

}  // namespace Tarnic::GDPR
