/*
 * Answers requests for sprite atlases by loading the atlas whose address equals the requested
 * name. Initialize subscribes an AtlasLoader to the request signal, and each request then runs as
 * a background task that keeps the handle and hands over the atlas.
 */
#include "presentation/assets/sprite_atlas_request_handler.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "engine/graphics/sprite_atlas.h"
#include "engine/io/addressed_assets.h"
#include "framework/prelude.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::AssetLoading::SpriteAtlasRequestHandler {
namespace {

class AtlasLoader final : public Owner {
 public:
  /// Nobody waits for it, so a failure ends in the log.
  Task<> OnAtlasRequested(std::string name, SpriteAtlasRequests::Callback callback) {
    const AssetHandle<SpriteAtlas> handle = Addressed().Load<SpriteAtlas>(name);
    const std::shared_ptr<const SpriteAtlas> atlas = co_await handle.GetTask();
    if (!atlas) throw std::runtime_error(fmt::format("There is no sprite atlas at address [{}]", name));
    // The handle stays in this list, which nothing here empties, and that keeps the atlas loaded
    // after the task ends.
    _kept.push_back(handle);
    callback(atlas);
  }

 private:
  std::vector<AnyAssetHandle> _kept;
};

}  // namespace

void Initialize() {
  AtlasLoader& loader = Slot<AtlasLoader>();
  auto& requested = Slot<SpriteAtlasRequests>().requested;
  // Removes this loader's earlier subscription, or a second Initialize would have each request
  // answered twice.
  requested.RemoveAll(&loader);
  requested.Add(&loader, [&loader](std::string name, SpriteAtlasRequests::Callback callback) {
    TasksExtensions::HandleBackgroundException(loader.OnAtlasRequested(std::move(name), std::move(callback)));
  });
}

}  // namespace Tarnic::AssetLoading::SpriteAtlasRequestHandler
