#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Tarnic::Loading {

enum class FAILURE_RESPONSE { RETRY };

/// All that the launch needs of a loading screen, so that a game can bring its own. Calls also come while it is hidden.
class ALoadingScreenView : public Component {
 public:
  static constexpr float kDefaultGlideSeconds = 0.2f;

  /// From 0 to 1; a duration of 0 or less jumps there.
  virtual void SetLoadingProgress(float progress, float durationSeconds = kDefaultGlideSeconds) = 0;
  virtual void SetLoadingProgress(float progress, const std::string& loadingMessage,
                                  float durationSeconds = kDefaultGlideSeconds) = 0;
  /// Tells the player that the launch has failed, and answers what they want done.
  virtual Task<FAILURE_RESPONSE> OnFailure() = 0;
  virtual void HideTimeoutSupportButton() = 0;
  virtual void ShowTimeoutSupportButton() = 0;
  /// Destroys the view's object.
  virtual Task<> Close(bool isImmediate = false) = 0;
};

}  // namespace Tarnic::Loading
