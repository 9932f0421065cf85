/*
 * Shows the screen after its real-time delay; without a delay, OnCreate has already made it
 * visible.
 */
#include "ads/screens/loading_screen_script.h"

#include "framework/tasks/sequence.h"

namespace Tarnic::Ads {

void LoadingScreenScript::OnStart() {
  if (_timeBeforeRealDisplay <= 0) return;
  Utils::Sequence::Create(this)
      .AddRealTimeDelay(_timeBeforeRealDisplay)
      .AddAction([this] { _fadeGroup->SetAlpha(1); })
      .Run();
}

}  // namespace Tarnic::Ads
