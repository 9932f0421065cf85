/*
 * Records each rating request and then, depending on `behaviour`, throws, does nothing or puts up
 * a card whose buttons pass their index to the caller's callback.
 */
#include "sdk/rating_dialog.h"

#include <stdexcept>

#include "engine/platform/platform.h"
#include "sdk/system_dialog.h"

namespace Sdk {

void StandInRatingDialog::ShowRatePopup(const Texts& texts, Callback onAnswer) {
  // Recorded before `behaviour` is looked at, so failed and silent requests are listed too. The
  // kept callback can still answer a silent one.
  requests.push_back({texts, onAnswer});
  if (behaviour == Behaviour::Fail) throw std::runtime_error("The rating dialog could not be shown.");
  if (behaviour == Behaviour::StaySilent) return;

  const SystemDialog dialog("RatingDialog", {});
  dialog.AddText("★★★★★", {.size = 30, .color = Engine::Color::Hex(0xFFB300)});
  dialog.AddText(texts.title, SystemDialog::TitleStyle());
  dialog.AddText(texts.message, SystemDialog::BodyStyle());
  // Each button holds its own copy of the callback, because the card stays up after this method
  // has returned.
  dialog.AddButton(dialog.Card(), "RatingRate", texts.rate, SystemDialog::PrimaryButton(),
                   [onAnswer] { onAnswer("0"); });
  Engine::UiRect& others = dialog.AddRow();
  dialog.AddButton(others, "RatingRemind", texts.remind, {}, [onAnswer] { onAnswer("1"); });
  dialog.AddButton(others, "RatingDecline", texts.declined, {}, [onAnswer] { onAnswer("2"); });
  dialog.AddStandInNote("the phone's rating dialog");
  // Kept for `IsShowing`, which asks it whether the card is still open.
  _shown = dialog;
}

void StandInRatingDialog::OpenAppRatingPage(const std::string& link) { Engine::GetPlatform().OpenUrl(link); }

}  // namespace Sdk
