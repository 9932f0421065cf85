/*
 * Puts up a canvas with one button and returns a completed task, so the caller goes on while the
 * button stays until it is tapped.
 */
#include "ads/rating/rate_popup_editor_view.h"

#include "presentation/theme/theme.h"

namespace Tarnic::Services::MetaGame::Rating {

constexpr int kSortOrder = 1000;

Task<MESSAGE_STATE> RatePopupEditorView::Show() {
  Theme::AddCanvas("RatePopupEditorView", kSortOrder).Add<RatePopupEditorView>();
  return CompletedTask(MESSAGE_STATE::OK);
}

void RatePopupEditorView::OnCreate() {
  Theme::AddButton(Object(), "RateApp", "Rate App!").Size(300, 100).Pin(Theme::kCenter).OnClick(this, [this] {
    Object().Destroy();
  });
}

}  // namespace Tarnic::Services::MetaGame::Rating
