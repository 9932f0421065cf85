/*
 * Loads assets by address and type, and makes and releases instances of templates. StartLoad joins
 * a living load or opens a new one and returns the claim at once; FinishLoad runs the loader after
 * a frame, unless the asset is already there or the claim was released. The map refers to loads
 * weakly, so it is the claims that keep an asset loaded.
 */
#include "engine/io/addressed_assets.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/slot.h"
#include "engine/core/waits.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/io/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"

namespace Engine {

AddressedAssets& Addressed() { return Slot<AddressedAssets>(); }

AddressedAssets::AddressedAssets() {
  // FindSprite throws for a missing file; checking first turns an unknown address into a plain
  // null.
  const auto ifPackaged = [](auto load) {
    return [load](const std::string& path) { return Assets::Exists(path) ? load(path) : nullptr; };
  };
  RegisterType<AudioClip>(ifPackaged(AudioClip::Load));
  RegisterType<Sprite>(ifPackaged(FindSprite));
  RegisterType<SpriteAtlas>(SpriteAtlas::Load);
}

std::shared_ptr<AddressedAssets::Claim> AddressedAssets::StartLoad(Key key) {
  auto claim = std::make_shared<Claim>();
  claim->load = _loads[key].lock();
  // An expired entry counts as none and is replaced by a fresh load.
  if (!claim->load) _loads[key] = claim->load = std::make_shared<AnyAssetHandle::SharedLoad>();
  FinishLoad(std::move(key), claim).Forget();
  return claim;
}

Task<> AddressedAssets::FinishLoad(Key key, std::shared_ptr<Claim> claim) {
  co_await NextFrame();
  // The local copy keeps the load alive while the loader runs. A failure leaves the asset null, so
  // another claim on the same load tries again.
  if (const auto load = claim->load; load && !load->asset) Guarded([&] { load->asset = RunLoader(key); });
  // Completed also after a release or a failure, so that whoever awaits the handle goes on.
  claim->done.SetResult();
}

std::shared_ptr<const void> AddressedAssets::RunLoader(const Key& key) const {
  const auto& [address, type] = key;
  // A loader for this exact address goes before the general one for the type.
  if (const auto own = _loaders.find(key); own != _loaders.end()) return own->second(address);
  const auto general = _typeLoaders.find(type);
  return general != _typeLoaders.end() ? general->second(address) : nullptr;
}

int AddressedAssets::ClaimCount(const std::string& address) const {
  long count = 0;
  // Each unreleased claim holds one reference to its load, and loads of different types at the
  // address are summed.
  for (const auto& [key, load] : _loads) count += key.first == address ? load.use_count() : 0;
  return static_cast<int>(count);
}

Task<std::vector<std::string>> AddressedAssets::Locate(std::string reference) {
  co_await NextFrame();
  const bool isKnown =
      std::ranges::any_of(_loaders, [&](const auto& entry) { return entry.first.first == reference; }) ||
      Templates().Find(reference) || Scenes().BuildIndexOf(reference) || Assets::Exists(reference);
  co_return std::vector<std::string>(isKnown ? 1 : 0, reference);
}

Task<Ref<SceneObject>> AddressedAssets::Instantiate(std::string address, Ref<SceneObject> parent,
                                                    bool worldPositionStays) {
  // Noted before the wait, to tell a parent that went away from a root instance that never had
  // one.
  const bool hadParent = static_cast<bool>(parent);
  co_await NextFrame();
  if (!Templates().Find(address) || (hadParent && !parent)) co_return nullptr;

  Ref<SceneObject> instance;
  Scenes().Build([&] {
    instance = Templates().Instantiate(address, worldPositionStays ? nullptr : parent.Get());
    // Built as a root first, so that its world pose is settled before the parent is set.
    if (worldPositionStays) instance->SetParent(parent.Get(), SceneObject::Keep::WorldPose);
  });
  // Drops the references to instances that are gone, so the list does not keep growing.
  std::erase(_instances, Ref<SceneObject>());
  _instances.push_back(instance);
  co_return instance;
}

bool AddressedAssets::ReleaseInstance(SceneObject& instance) {
  // The entry is erased before the object is destroyed, so a second release finds nothing.
  if (std::erase_if(_instances, [&](const auto& made) { return made.Get() == &instance; }) == 0) return false;
  instance.Destroy();
  return true;
}

}  // namespace Engine
