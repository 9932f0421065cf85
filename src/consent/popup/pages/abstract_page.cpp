/*
 * Fills a page's texts from the settings and opens the terms or the privacy policy when their
 * words are tapped in the body. Init translates first and marks the links after, because a
 * translation set later would overwrite them. LinkAt serves both the decision to accept a tap and
 * the action that follows.
 */
#include "consent/popup/pages/abstract_page.h"

#include <fmt/format.h>

#include "consent/popup/config/gdpr_config.h"
#include "consent/popup/gdpr_popup_behaviour.h"
#include "consent/popup/pages/form_texts.h"
#include "engine/core/waits.h"
#include "engine/data/text.h"
#include "engine/platform/platform.h"

namespace Tarnic::GDPR {
namespace {

/// Makes a link of the key's translation wherever the text has it.
std::string WithLink(const std::string& text, std::string_view key, std::string_view linkId) {
  const std::string words = GdprConfig::Instance()->GetTranslation(key).value_or("");
  // Without a translation there are no words to look for. With the words "Terms" and the id
  // "terms", "Terms" in the text becomes an underlined link with that id.
  if (words.empty()) return text;
  return Text::Replace(text, words, fmt::format(R"(<u><link="{}">{}</link></u>)", linkId, words));
}

}  // namespace

void AbstractPage::Init(GdprPopupBehaviour& popup, const PageData& /*data*/) {
  _mainBehaviour = popup;
  // Must be known before the text keys are chosen, and derived pages read it once this Init has
  // run.
  _isLat = popup.GdprManager().IsLat();
  // A page without texts also goes without links, font and scrolling.
  if (localizedTexts.empty()) return;

  for (const LocalizedText& text : localizedTexts) {
    Localize(*text.textLabel, _isLat && !text.latTextKey.empty() ? text.latTextKey : text.textKey);
  }
  if (bodyLabel) AddLinkToTexts();
  UseLanguageFont(pageTexts);
  ScrollToTopSoon();
}

void AbstractPage::AddLinkToTexts() const {
  const std::string text = WithLink(bodyLabel->Text(), "FIRST_PAGE_LINKS_TERMS", TermsKey);
  bodyLabel->SetText(WithLink(text, "FIRST_PAGE_LINKS_PRIVACY", PrivacyPolicyKey));
}

void AbstractPage::ScrollToTopSoon() const {
  CallAfter(this, NextFrame(), [this] { verticalScrollbar->SetValue(1); });
}

void AbstractPage::OnPointerClick(const PointerEvent& event) {
  const std::optional<std::string> link = LinkAt(event.position);
  if (link == TermsKey) GetPlatform().OpenUrl(GdprConfig::Instance()->GetTermsUrl());
  if (link == PrivacyPolicyKey) GetPlatform().OpenUrl(GdprConfig::Instance()->GetPrivacyPolicyUrl());
}

bool AbstractPage::AcceptsTapAt(Vec2 screenPoint) const {
  const std::optional<std::string> link = LinkAt(screenPoint);
  return link == TermsKey || link == PrivacyPolicyKey;
}

std::optional<std::string> AbstractPage::LinkAt(Vec2 screenPoint) const {
  if (!bodyLabel || !bodyLabel->GetRect().ContainsScreenPoint(screenPoint)) return std::nullopt;
  return bodyLabel->LinkAt(screenPoint);
}

}  // namespace Tarnic::GDPR
