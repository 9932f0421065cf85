/*
 * Checks that assets loaded for a scene object are claimed, delivered and released along with it,
 * and what is logged when a load fails. Loads start with a requester, frames run until they
 * finish, and callbacks collect their results in one list. The claim counts of the addressed
 * assets then show who still holds what. Templates, sprite libraries and atlas requests are
 * checked in the same way.
 */
#include "engine/graphics/sprite_atlas.h"
#include "engine/scene/templates.h"
#include "presentation/assets/addressed_assets_utility.h"
#include "presentation/assets/atlased_sprite_library.h"
#include "presentation/assets/sprite_atlas_request_handler.h"
#include "support/engine/engine_test.h"

namespace Tarnic::AssetLoading {

// Stays outside the unnamed namespace because the expected error messages contain its full name,
// Tarnic.AssetLoading.Badge.
class Badge final : public Component {};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AssetHelpersTest : public Testing::EngineTest {
 protected:
  static constexpr const char* kCoin = "icons/coin.svg";

  // Keeps null results too, so a callback with nothing can be told from no callback at all.
  AssetCallback<Sprite> Collect() {
    return [this](SpritePtr sprite) { delivered.push_back(std::move(sprite)); };
  }

  SceneObject& requester = SceneObject::Create("Requester");
  std::vector<SpritePtr> delivered;
};

TEST_F(AssetHelpersTest, AssetsAreReleasedWithTheirRequesterEvenAnInactiveOne) {
  requester.SetActive(false);
  LoadAssetHandler::LoadAsset<Sprite>(kCoin, requester, Collect());
  AddressedAssetsUtility::LoadAsset<Sprite>(AssetReference<Sprite>(kCoin), requester, Collect());
  RunFrames(5);
  EXPECT_THAT(delivered, ElementsAre(FindSprite(kCoin), FindSprite(kCoin)));
  // Two loads of one address make two claims, yet the requester ends up with a single component,
  // so the second load doesn't add another.
  EXPECT_EQ(Addressed().ClaimCount(kCoin), 2);
  EXPECT_EQ(requester.Components().size(), 1U);

  requester.Destroy();
  RunFrames();
  EXPECT_EQ(Addressed().ClaimCount(kCoin), 0);
}

TEST_F(AssetHelpersTest, ARequesterThatGoesDuringTheLoadGetsNothingAndHoldsNothing) {
  const AssetReference<Sprite> reference(kCoin);
  LoadAssetHandler::LoadAsset<Sprite>(reference, requester, Collect());
  // Started before the requester is destroyed and awaited afterwards: the task must still finish,
  // with null, while the callback isn't called at all.
  const Task<SpritePtr> load = LoadAssetHandler::LoadAssetAsync(reference, requester);
  requester.Destroy();
  EXPECT_EQ(Await(load), nullptr);
  EXPECT_THAT(delivered, ElementsAre());
  EXPECT_EQ(Addressed().ClaimCount(kCoin), 0);
}

TEST_F(AssetHelpersTest, AFailedLoadIsLoggedAndCallsBackWithNothing) {
  LoadAssetHandler::LoadAsset<Sprite>("", requester, Collect());
  LoadAssetHandler::LoadAsset<Sprite>("icons/none.svg", requester, Collect());
  // Lets the first two loads finish before the third begins, which fixes the order of the logged
  // errors.
  RunFrames(3);
  // Through a reference, an unknown address is reported as an empty one, unlike the same address
  // given as text just above.
  LoadAssetHandler::LoadAsset<Sprite>(AssetReference<Sprite>("icons/none.svg"), requester, Collect());
  RunFrames(3);
  EXPECT_THAT(delivered, ElementsAre(nullptr, nullptr, nullptr));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Address is null or empty!", HasSubstr(" failed loading asset at address [icons/none.svg]"),
                          "Address is null or empty!"));
}

TEST_F(AssetHelpersTest, InstantiatesATemplateOrSaysWhatWasMissingAndLeavesNothingBehind) {
  Templates().Register("WithBadge", [](SceneObject& root) { root.Add<Badge>(); });
  Templates().Register("Plain", [](SceneObject&) {});
  using AddressedAssetsUtility::InstantiateAssetAsync;

  const Ref<Badge> badge = Await(InstantiateAssetAsync<Badge>("WithBadge", requester));
  EXPECT_EQ(badge->Object().Parent(), &requester);
  EXPECT_NE(badge->Object().Get<InstanceReleaser>(), nullptr);
  // Releasing the instance destroys it, which shows in the reference only after the frame that
  // runs below.
  EXPECT_TRUE(Addressed().ReleaseInstance(badge->Object()));

  // The template loads but has no Badge, so the message reports a valid result without the
  // component. An unknown name reports neither.
  EXPECT_FALSE(Await(InstantiateAssetAsync<Badge>("Plain", requester)));
  EXPECT_FALSE(Await(InstantiateAssetAsync<Badge>("Unknown")));
  RunFrames(1);
  EXPECT_FALSE(badge);
  EXPECT_TRUE(requester.Children().empty()) << "the plain instance is released";
  EXPECT_THAT(
      log.TakeErrors(),
      ElementsAre("Plain failed: Valid Result? True, Found component of type Tarnic.AssetLoading.Badge? False",
                  "Unknown failed: Valid Result? False, Found component of type Tarnic.AssetLoading.Badge? False"));
}

TEST_F(AssetHelpersTest, ASpriteLibraryTakesTheFirstEntryOfAKeyOrItsDefault) {
  // Keys are case-sensitive: Money matches no entry and gets the default lock, while money has two
  // entries and gets the first, the coin.
  const AtlasedSpriteLibrary library{{"", "icons/lock.svg"}, {{"money", kCoin}, {"money", "icons/star.svg"}}};
  library.LoadSprite("Money", requester, Collect());
  EXPECT_EQ(Await(library.LoadSpriteAsync("money", requester)), FindSprite(kCoin));
  EXPECT_THAT(delivered, ElementsAre(FindSprite("icons/lock.svg")));
}

TEST_F(AssetHelpersTest, EachAtlasRequestIsAnsweredOnceAndKept) {
  SpriteAtlasRequestHandler::Initialize();
  // A second handler would answer each request again, giving four sprites instead of two.
  SpriteAtlasRequestHandler::Initialize();
  // The repeated name is answered and claimed anew, hence two claims. The unknown name is only
  // logged, and its callback isn't called.
  for (const char* name : {"icons", "icons", "nowhere"}) {
    Slot<SpriteAtlasRequests>().requested.Raise(name,
                                                [&](auto atlas) { delivered.push_back(atlas->sprites.at("coin")); });
  }
  RunFrames(3);
  EXPECT_THAT(delivered, ElementsAre(FindSprite(kCoin), FindSprite(kCoin)));
  EXPECT_EQ(Addressed().ClaimCount("icons"), 2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[nowhere]")));
}

}  // namespace
}  // namespace Tarnic::AssetLoading
