/*
 * Covers the ways to reach packaged data: settings merged from several layers, plain files and
 * listings, and assets loaded by address. Addressed loads finish in a later frame and are shared
 * through counted claims. When loading fails, settings and plain files throw, while addressed
 * loads give null.
 */
#include "engine/io/assets.h"

#include "engine/io/addressed_assets.h"
#include "engine/io/files.h"
#include "engine/scene/templates.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct ServerSettings {
  std::string url;
  // Neither layer in the merge test sets this, so the result shows the default of 3.
  int retries = 3;
  int timeout = 0;
  JSON_FIELDS(url, retries, timeout)
};

using AssetsTest = Testing::EngineTest;

TEST_F(AssetsTest, OverlaysAreMergedOverPackagedSettings) {
  EXPECT_FALSE(Assets::LoadSettings<ServerSettings>("Net", "Server"));
  AddAsset("settings/Net/Server.json", R"({"url":"packaged","timeout":5})");
  OverrideSettings("Net/Server", R"({"url":"overlay"})");
  // Each value has another source: url from the overlay, retries from the struct, timeout from the
  // packaged file.
  EXPECT_EQ(ToJsonText(Assets::LoadSettings<ServerSettings>("Net", "Server")),
            R"({"url":"overlay","retries":3,"timeout":5})");
}

TEST_F(AssetsTest, ErrorsNameTheFileAndTheField) {
  const auto load = [] { (void)Assets::LoadSettings<ServerSettings>("Net", "Server"); };
  OverrideSettings("Net/Server", R"({"retries":"many"})");
  EXPECT_THAT(load, ThrowsMessage<JsonError>(AllOf(HasSubstr("Net/Server.json"), HasSubstr("'retries'"))));
  OverrideSettings("Net/Server", "{oops");
  EXPECT_THAT(load, ThrowsMessage<JsonError>(AllOf(HasSubstr("Net/Server.json"), HasSubstr("line 1"))));
  EXPECT_THAT([] { (void)Assets::ReadBytes("no/such.svg"); }, ThrowsMessage<IoError>(HasSubstr("no/such.svg")));
}

TEST_F(AssetsTest, ListsAssetsAndStaysInsideTheirFolders) {
  for (const char* asset : {"pack/b.json", "pack/deep/a.json", "pack/c.svg"}) AddAsset(asset, "{}");
  folder.Write("secret", "x");
  // The listing goes into subfolders, leaves out the .svg file and returns paths that still begin
  // with the folder asked for.
  EXPECT_THAT(Assets::List("pack", ".json"), ElementsAre("pack/b.json", "pack/deep/a.json"));
  EXPECT_FALSE(Assets::Exists("../secret"));
  // The file does exist at this absolute path, so the refusal is due to the path itself.
  EXPECT_FALSE(Assets::Exists((folder.Path() / "secret").string()));
}

TEST_F(AssetsTest, AnAddressedAssetArrivesLaterAndLivesAsLongAsItsClaims) {
  // The counter numbers the loads: 1 from the second handle means the asset was shared, and 2 at
  // the end means it was loaded anew.
  int loads = 0;
  Addressed().Register<int>("answer", [&](const std::string&) { return std::make_shared<int>(++loads); });
  const auto first = Addressed().Load<int>("answer");
  EXPECT_FALSE(first.IsDone());
  // A weak pointer adds no owner, so it can show when the asset really goes away.
  const std::weak_ptr<const int> asset = Await(first.GetTask());
  {
    const auto second = Addressed().Load<int>("answer");
    EXPECT_EQ(*Await(second.GetTask()), 1);
    first.Release();
    // Releasing the same handle again takes nothing further: one of two claims remains, and that
    // ends with the inner block.
    first.Release();
    EXPECT_EQ(Addressed().ClaimCount("answer"), 1);
  }
  RunFrames();
  EXPECT_TRUE(asset.expired());
  EXPECT_EQ(*Await(Addressed().Load<int>("answer").GetTask()), 2);
}

TEST_F(AssetsTest, AFailedAddressedLoadGivesNull) {
  // No loader is known for this type yet. Below, a loader exists but throws, which also ends in
  // null. The two failures together leave a single logged error.
  EXPECT_FALSE(Await(Addressed().Load<std::string>("unknown").GetTask()));
  Addressed().RegisterType<std::string>(
      [](const std::string& address) { return std::make_shared<std::string>(Assets::ReadBytes(address)); });
  EXPECT_FALSE(Await(Addressed().Load<std::string>("unknown").GetTask()));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("unknown")));
  EXPECT_THAT(Await(Addressed().Locate("unknown")), IsEmpty());
}

TEST_F(AssetsTest, TemplatesAreInstantiatedByAddressAndReleasedOnce) {
  Templates().Register("Popup", [](SceneObject&) {});
  const Ref<SceneObject> parent = SceneObject::Create("Parent");
  const Ref<SceneObject> popup = Await(Addressed().Instantiate("Popup", parent));
  EXPECT_EQ(popup->Parent(), parent.Get());
  // The parent was not created by address, so there is nothing to release. The popup can be
  // released just once.
  EXPECT_FALSE(Addressed().ReleaseInstance(*parent));
  EXPECT_TRUE(Addressed().ReleaseInstance(*popup));
  EXPECT_FALSE(Addressed().ReleaseInstance(*popup));

  parent->Destroy();
  RunFrames();
  // The Ref still exists but tests false once its object has been destroyed with the parent.
  EXPECT_FALSE(popup);
  EXPECT_FALSE(Await(Addressed().Instantiate("Unknown")));
}

}  // namespace
}  // namespace Engine
