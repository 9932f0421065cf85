/*
 * Asks for consent on two dialogs and keeps the answer per service in a JSON file. `Initialize`
 * recalls that file and tells the caller whether to ask; the first layer accepts all or leads to
 * the second, where services are switched one by one. The closing buttons of both go through
 * `Answering`, which updates `services`, writes the file and calls `onDismiss`. `services` is the
 * shared state that the switches, the file and `GetTcfData` work on.
 */
#include "sdk/stand_in_consent_platform.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/data/json_fields.h"
#include "engine/data/text.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "sdk/system_dialog.h"

namespace Sdk {

using namespace Engine;

namespace {

/// By template id.
using KeptAnswer = std::map<std::string, bool>;

constexpr const char* kStandsInFor = "the consent platform";

std::filesystem::path AnswerFile() { return DataFolder::Instance().Path() / "consent_platform.json"; }

// Takes size, colour and alignment from the settings and leaves the rest of the given style alone.
TextStyle Restyled(TextStyle style, const ConsentPlatform::BannerSettings::Text& text) {
  style.size = text.size;
  style.color = text.color;
  style.align = text.align;
  return style;
}

}  // namespace

void StandInConsentPlatform::AttachTo(SceneObject& object) { host = object; }

void StandInConsentPlatform::Initialize(OnReady onReady, OnText onError) {
  // With an error set, `onReady` is not called and the kept answer is not read.
  if (initializationError) return onError(*initializationError);
  // True means that the player still has to be asked, as no answer could be recalled.
  onReady(!RecallAnswer());
}

void StandInConsentPlatform::ShowFirstLayer(const BannerSettings& settings, OnDismiss onDismiss) {
  firstLayerSettings = settings;

  const SystemDialog dialog("ConsentFirstLayer",
                            {settings.overlayColor, settings.backgroundColor, settings.cornerRadius});
  dialog.AddText("Your privacy", Restyled(SystemDialog::TitleStyle(), settings.title));
  dialog.AddText(
      "We and our partners use data from this device to show personalised ads and to learn how the game is played. "
      "Accept all, or choose for each service. You can change your mind in the settings at any time.",
      Restyled(SystemDialog::BodyStyle(), settings.message));
  for (const auto& buttons : settings.buttonRows) {
    UiRect& row = dialog.AddRow();
    for (const BannerSettings::Button& button : buttons) {
      const SystemDialog::ButtonLook look{button.backgroundColor, button.textColor, button.textSize,
                                          button.cornerRadius};
      const auto cased = [&](const std::string& text) { return button.isAllCaps ? Text::ToUpper(text) : text; };
      if (button.type == BannerSettings::ButtonType::More) {
        // Does not count as an answer: `onDismiss` is handed on and waits for a button of the
        // second layer.
        dialog.AddButton(row, "ConsentMore", cased("More"), look, [this, onDismiss] { ShowSecondLayer(onDismiss); });
      } else {
        // Reached by every button type other than `More`.
        dialog.AddButton(row, "ConsentAcceptAll", cased("Accept all"), look,
                         Answering(Interaction::AcceptAll, onDismiss));
      }
    }
  }
  dialog.AddStandInNote(kStandsInFor);
}

void StandInConsentPlatform::ShowSecondLayer(OnDismiss onDismiss) {
  const SystemDialog dialog("ConsentSecondLayer", {});
  dialog.AddText("Privacy settings", SystemDialog::TitleStyle());
  for (std::size_t i = 0; i < services.size(); ++i) {
    // Essential services get no switch, so saving the player's own choices leaves their status
    // unchanged.
    if (services[i].isEssential) continue;
    const std::string& name = services[i].dataProcessor;
    // A switch writes to `services` at once, before any button is pressed. It keeps the index
    // instead of a reference, which would dangle if the vector were reallocated; `at` throws if
    // the list has become shorter.
    dialog.AddSwitch(name, name, services[i].status, [this, i](bool isOn) { services.at(i).status = isOn; });
  }
  UiRect& row = dialog.AddRow();
  dialog.AddButton(row, "ConsentDenyAll", "Deny all", {}, Answering(Interaction::DenyAll, onDismiss));
  dialog.AddButton(row, "ConsentAcceptAll", "Accept all", {}, Answering(Interaction::AcceptAll, onDismiss));
  dialog.AddButton(dialog.Card(), "ConsentSave", "Save my choices", SystemDialog::PrimaryButton(),
                   Answering(Interaction::Granular, onDismiss));
  dialog.AddStandInNote(kStandsInFor);
}

void StandInConsentPlatform::GetTcfData(OnText onTcString) {
  std::string text = "stand-in.";
  for (const ServiceConsent& service : services) text += service.status ? '1' : '0';
  onTcString(text);
}

/// A file that cannot be read is left for the player to mend, and the form asks again meanwhile.
bool StandInConsentPlatform::RecallAnswer() {
  std::optional<std::string> text;
  try {
    text = Files::Read(AnswerFile());
  } catch (const IoError& error) {
    Log::Error(fmt::format("{}. It is left as it is, and the answers are asked for again.", error.what()));
    return false;
  }
  auto kept = TryFromJsonText<KeptAnswer>(text.value_or(""));
  // Text that does not parse counts as no answer, and the statuses stay as they were.
  if (!kept) return false;
  // A service that the file does not name gets false from the map's `[]`, so one added after the
  // answer is off and does not cause the form to be shown again.
  for (ServiceConsent& service : services) service.status = (*kept)[service.templateId];
  return true;
}

// Returns the work for a button, done when it is pressed; this object therefore has to outlive the
// dialog.
std::function<void()> StandInConsentPlatform::Answering(Interaction interaction, OnDismiss onDismiss) {
  return [this, interaction, onDismiss = std::move(onDismiss)] {
    KeptAnswer kept;
    for (ServiceConsent& service : services) {
      // `Granular` keeps what the switches have set. With one service on and one off, it stores
      // true and false, `AcceptAll` stores true twice and `DenyAll` false twice.
      if (interaction != Interaction::Granular) service.status = interaction == Interaction::AcceptAll;
      kept[service.templateId] = service.status;
    }
    try {
      Files::WriteAtomically(AnswerFile(), ToJsonText(kept), DataFolder::Instance().StagingPath());
    } catch (const IoError& error) {
      Log::Error(error.what());  // the answer holds for this run
    }
    // Comes after the write, whether or not that succeeded, and passes on the updated statuses.
    onDismiss({interaction, services});
  };
}

}  // namespace Sdk
