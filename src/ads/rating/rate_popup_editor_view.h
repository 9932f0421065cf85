#pragma once

#include "ads/rating/rating_types.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Tarnic::Services::MetaGame::Rating {

/// Marks the moment of the rating prompt in development runs without a device: one button, which a tap removes.
class RatePopupEditorView final : public Component {
 public:
  /// Answers `OK` without waiting for the tap.
  static Task<MESSAGE_STATE> Show();

 private:
  void OnCreate() override;
};

}  // namespace Tarnic::Services::MetaGame::Rating
