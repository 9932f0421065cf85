/*
 * Fills the generic popup from its config and turns a tap on either button into a close that
 * carries the chosen action along.
 */
#include "presentation/views/generic_views.h"

#include "framework/logging/tarn_log.h"
#include "presentation/widgets/button_view.h"

namespace Tarnic::UI {

void GenericPopupView::OnCreated() {
  DefaultAnimatedPopupView::OnCreated();
  _parts.okButton->OnClick.Add(this, &GenericPopupView::OkClicked);
  _parts.closeButton->OnClick.Add(this, &GenericPopupView::CancelClicked);
}

void GenericPopupView::Initialize() {
  const auto config = GetConfig();
  if (!config) {
    TarnLog::Error("The generic popup was given a config of another type.", this);
    return;
  }
  _parts.title->SetText(config->Title);
  _parts.message->SetText(config->Message);
  _parts.okButton->SetText(config->OkButtonText);
  _parts.closeButton->Object().SetActive(config->CloseButton);
}

// Without a config of the right type the popup still closes, only with no action to run
// afterwards.
void GenericPopupView::Answer(Action Config::* choice) {
  const auto config = GetConfig();
  Close(config ? (*config).*choice : Action());
}

}  // namespace Tarnic::UI
