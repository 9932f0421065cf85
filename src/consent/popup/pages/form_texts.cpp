/*
 * Looks up translations and the font in the shared GdprConfig, where asking for the font may load
 * it; labels change only when something is found.
 */
#include "consent/popup/pages/form_texts.h"

#include "consent/popup/config/gdpr_config.h"

namespace Tarnic::GDPR {

void Localize(Label& label, std::string_view key) {
  if (const auto text = GdprConfig::Instance()->GetTranslation(key)) label.SetText(*text);
}

void UseLanguageFont(std::span<const Ref<Label>> labels) {
  const auto font = GdprConfig::Instance()->GetFontAsset();
  if (!font) return;
  for (const Ref<Label>& label : labels) label->EditStyle().family = *font;
}

}  // namespace Tarnic::GDPR
