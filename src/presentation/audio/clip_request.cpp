#include "presentation/audio/clip_request.h"

#include <utility>

#include "presentation/assets/addressed_assets_utility.h"

namespace Tarnic::Audio {

void ClipRequest::Start(const AudioClipData& entry, SceneObject* parent, std::function<void(AudioClipPtr)> onLoaded) {
  constexpr const char* kName = "audioRequester";
  Drop();
  _requester = parent ? parent->AddChild(kName) : SceneObject::Create(kName);
  if (!parent) _requester->KeepAcrossLoads();
  _isLoading = true;

  // A dropped requester lives until the end of its frame, in which its load may still answer.
  const auto deliver = [self = Ref<ClipRequest>(this), tag = _requester, onLoaded](AudioClipPtr clip) {
    if (!self || self->_requester != tag) return;
    self->_isLoading = false;
    onLoaded(std::move(clip));
  };
  AssetLoading::AddressedAssetsUtility::LoadAsset<AudioClip>(entry.ReferencedClip, _requester, deliver);
}

void ClipRequest::Drop() {
  if (const Ref<SceneObject> requester = std::exchange(_requester, nullptr)) requester->Destroy();
  _isLoading = false;
}

}  // namespace Tarnic::Audio
