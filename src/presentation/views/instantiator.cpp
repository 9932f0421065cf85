/*
 * Answers a request for a view with the one kept under its template address or with a fresh load,
 * and on unload either keeps the view for that address or releases it.
 */
#include "presentation/views/instantiator.h"

#include "presentation/assets/addressed_assets_utility.h"

namespace Tarnic::UI {

Task<Ref<AUIView>> Instantiator::InstantiatePopup(const AAssetConfig& config) {
  const Ref<AUIView> kept = FindPreserved(config);
  if (!kept) return InternalLoad(config, _root->PopupContainer);
  kept->Object().SetAsLastSibling();
  return CompletedTask(kept);
}

Task<Ref<AUIView>> Instantiator::InstantiateHud(const AAssetConfig& config) {
  const Ref<AUIView> kept = FindPreserved(config);
  return kept ? CompletedTask(kept) : InternalLoad(config, _root->HudContainer);
}

void Instantiator::Unload(AUIView& view) {
  if (!TryPreserve(view)) InternalUnload(view);
}

// Finding a view does not take it out of the map, so a second request for its address gets the
// same object, even while that is on screen.
Ref<AUIView> Instantiator::FindPreserved(const AAssetConfig& config) const {
  const auto found = _preservedAssets.find(config.TemplateAddress());
  return found == _preservedAssets.end() ? nullptr : found->second;
}

Task<Ref<AUIView>> Instantiator::InternalLoad(const AAssetConfig& config, const Ref<UiRect>& container) {
  return AssetLoading::AddressedAssetsUtility::InstantiateAssetAsync<AUIView>(config.TemplateAddress(),
                                                                              container->Object());
}

// The config that the view holds at this moment decides; a view without one is not kept.
bool Instantiator::TryPreserve(AUIView& view) {
  const ConfigPtr& config = view.BaseConfig();
  if (!config || !config->IsReusable()) return false;
  _preservedAssets[config->TemplateAddress()] = view;
  return true;
}

void Instantiator::InternalUnload(AUIView& view) { Addressed().ReleaseInstance(view.Object()); }

}  // namespace Tarnic::UI
