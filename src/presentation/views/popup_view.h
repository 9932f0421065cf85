#pragma once

#include <vector>

#include "presentation/audio/clip_id.h"
#include "presentation/views/ui_view.h"

namespace Tarnic::Audio {
class AudioService;
}

namespace Tarnic::UI {

/// What every popup does, whatever its config: it sounds, and leaves the service's list when it is hidden.
class APopupViewBase : public AUIView {
 public:
  // These sound even when there is nothing to show or hide.
  void Show() override;
  void Hide() override;
  /// Hides, and calls `callback` once when that has ended. A function or lambda that is given again, whatever it
  /// captures, takes the place of its earlier self.
  void Close(Action callback = {});

  /// Either may be empty.
  void SetSounds(Audio::ClipId onAppear, Audio::ClipId onHide);

 protected:
  void OnCreated() override;
  void OnHideEnded() override;

 private:
  void Play(const Audio::ClipId& sound) const;

  Audio::ClipId _onAppearSound;
  Audio::ClipId _onHideSound;
  Ref<Audio::AudioService> _audioService;
  std::vector<Action> _onClosed;
};

/// A view of which any number stack.
template <class TConfig>
using APopupView = ATypedView<TConfig, APopupViewBase>;

}  // namespace Tarnic::UI
