#pragma once

#include <functional>

#include "presentation/audio/audio_service_settings.h"

namespace Tarnic::Audio {

/// A player's load of one clip, tied to an "audioRequester" object. The clip stays loaded until the next `Start` or
/// `Drop`, and the answer to a load that is no longer the current one is ignored.
class ClipRequest final : public Owner {
 public:
  /// The requester goes under `parent`, or else lives across scene loads. `onLoaded` gets null when the load fails.
  void Start(const AudioClipData& entry, SceneObject* parent, std::function<void(AudioClipPtr)> onLoaded);
  void Drop();

  [[nodiscard]] bool IsLoading() const { return _isLoading; }

 private:
  Ref<SceneObject> _requester;
  bool _isLoading = false;
};

}  // namespace Tarnic::Audio
