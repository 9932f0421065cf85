#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "consent/consent_storage.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/widgets/scrollbar.h"

namespace Tarnic::GDPR {

class GdprPopupBehaviour;

using PartnerNames = std::vector<std::string>;
/// What a page shows: nothing for the first, the stored answers for the main one, names for the partners'.
using PageData = std::variant<std::monostate, ConsentMap, PartnerNames>;

struct LocalizedText {
  Ref<Label> textLabel;
  std::string textKey;
  /// Where set, the key for a player who has limited ad tracking.
  std::string latTextKey;
};

/// What every page of the consent form does: it translates its texts, and opens the links in its body.
class AbstractPage : public Component, public PointerHandler {
 public:
  static constexpr std::string_view TermsKey = "terms";
  static constexpr std::string_view PrivacyPolicyKey = "privacy";

  void OnPointerClick(const PointerEvent& event) override;
  [[nodiscard]] bool AcceptsTaps() const override { return static_cast<bool>(bodyLabel); }
  /// Only its links open anything.
  [[nodiscard]] bool AcceptsTapAt(Vec2 screenPoint) const override;
  virtual void Init(GdprPopupBehaviour& popup, const PageData& data);
  /// For a page that is shown again.
  virtual void UpdateData(const PageData& /*data*/) {}

  [[nodiscard]] bool AlreadyInitialized() const { return static_cast<bool>(_mainBehaviour); }
  [[nodiscard]] bool IsLat() const { return _isLat; }
  [[nodiscard]] GdprPopupBehaviour& MainBehaviour() const { return *_mainBehaviour; }

  // Wired by the template.
  std::vector<LocalizedText> localizedTexts;
  /// Names the terms and the privacy policy, which become links. A page may have none.
  Ref<Label> bodyLabel;
  /// These take the language's font.
  std::vector<Ref<Label>> pageTexts;
  Ref<Scrollbar> verticalScrollbar;

 protected:
  void ScrollToTopSoon() const;

 private:
  void AddLinkToTexts() const;
  /// The id of the body's link there, if any.
  [[nodiscard]] std::optional<std::string> LinkAt(Vec2 screenPoint) const;

  Ref<GdprPopupBehaviour> _mainBehaviour;
  bool _isLat = false;
};

}  // namespace Tarnic::GDPR
