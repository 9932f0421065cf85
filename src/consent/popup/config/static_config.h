#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"
#include "framework/prelude.h"

namespace Tarnic::GDPR {

/// One thing that data is used for.
struct PurposeConfig {
  /// Its key in the consent storage.
  std::string id;
  bool mandatory = false;
  /// The packages that it serves; for people, not read by the game.
  std::vector<std::string> neededFlags;
  std::string titleKey;
  std::string descriptionKey;
  std::vector<std::string> partners;
};

/// The part of the form's content that is the same in every game of the studio.
class StaticConfig {
 public:
  [[nodiscard]] static const std::vector<PurposeConfig>& Purposes();
  [[nodiscard]] static const std::string& TermsLink();
  [[nodiscard]] static const std::string& PrivacyPolicyLink();
  /// The name's case does not matter.
  [[nodiscard]] static std::optional<std::string> GetPartnerUrl(std::string_view partnerName);

  /// The font of a culture whose script the game's own lacks, where that font is packaged.
  [[nodiscard]] std::optional<FontFamily> GetFont(std::string_view cultureName);
  void UnloadAssets();

 private:
  struct CustomFont {
    std::string isoCode;
    std::string fontAssetName;
    std::optional<FontFamily> font;
  };

  std::vector<CustomFont> _customFonts = {
      {"zh", "NotoSansTC-Regular SDF"}, {"ko", "NotoSansKR-Regular SDF"}, {"ja", "NotoSansJP-Regular SDF"}};
};

}  // namespace Tarnic::GDPR
