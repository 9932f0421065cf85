#pragma once

#include "engine/ui/canvas_group.h"
#include "framework/prelude.h"

namespace Tarnic::Ads {

/// A screen that only becomes visible after a delay in real time, so that a short wait never flashes.
class LoadingScreenScript : public Component {
 public:
  LoadingScreenScript(Ref<CanvasGroup> fadeGroup, float timeBeforeRealDisplay)
      : _fadeGroup(std::move(fadeGroup)), _timeBeforeRealDisplay(timeBeforeRealDisplay) {}

 protected:
  void OnCreate() override { _fadeGroup->SetAlpha(_timeBeforeRealDisplay <= 0 ? 1 : 0); }
  void OnStart() override;

 private:
  Ref<CanvasGroup> _fadeGroup;
  float _timeBeforeRealDisplay;
};

}  // namespace Tarnic::Ads
