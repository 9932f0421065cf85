#pragma once

#include <string>
#include <unordered_map>

#include "presentation/views/ui_root.h"
#include "presentation/views/ui_view.h"

namespace Tarnic::UI {

/// Makes views from their templates under a root, and keeps the reusable ones for their next use.
class Instantiator {
 public:
  void Initialize(UIRoot& root) { _root = root; }

  // Null, with an error, when the template is missing or holds no view.
  /// A kept popup comes back on top of the others.
  Task<Ref<AUIView>> InstantiatePopup(const AAssetConfig& config);
  Task<Ref<AUIView>> InstantiateHud(const AAssetConfig& config);
  /// Keeps a reusable view where it is; any other is destroyed at the end of the frame.
  void Unload(AUIView& view);

 private:
  [[nodiscard]] Ref<AUIView> FindPreserved(const AAssetConfig& config) const;
  static Task<Ref<AUIView>> InternalLoad(const AAssetConfig& config, const Ref<UiRect>& container);
  bool TryPreserve(AUIView& view);
  static void InternalUnload(AUIView& view);

  Ref<UIRoot> _root;
  std::unordered_map<std::string, Ref<AUIView>> _preservedAssets;
};

}  // namespace Tarnic::UI
