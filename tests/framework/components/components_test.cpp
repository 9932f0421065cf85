/*
 * Exercises the helpers that game code puts on top of the engine's scenes and UI: a singleton
 * component, waits bound to a component, searches and setters for transforms, rect sizing, touch
 * checks and waiting for an animation. Most tests build a few objects, call the helper and read
 * the result from the scene or the log. Destruction takes effect only as frames run, so a test
 * that destroys an object runs frames before it looks again.
 */
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "framework/components/animator_utils.h"
#include "framework/components/component_extensions.h"
#include "framework/components/event_system_extension.h"
#include "framework/components/scene_singleton.h"
#include "framework/components/transform_extensions.h"
#include "framework/components/transform_utils.h"
#include "framework/components/ui_rect_extensions.h"
#include "support/engine/engine_test.h"

namespace Vantoly {

// The qualified name of this type becomes part of the name of the object created for it, so moving
// or renaming it changes what the first test expects.
struct Keeper : SceneSingleton<Keeper> {};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Singleton = Testing::EngineTest;
using SceneHelpers = Testing::EngineTest;

TEST_F(Singleton, IsCreatedOnceAndIsNeverReplacedOnceItWasKept) {
  // Nothing was placed in the scene, so this call creates the object itself. It must then outlive
  // the change of scene below.
  const Ref<Keeper> keeper = Keeper::Instance();
  EXPECT_EQ(keeper->Object().Name(), "~Vantoly.Keeper");
  Scenes().Register("Next", [](Scene& scene) { scene.Add("Copy").Add<Keeper>(); });
  Await(Scenes().Load("Next")->GetTask());
  Scenes().FindObject("Copy")->Destroy();
  RunFrames();
  EXPECT_EQ(Keeper::Instance(), keeper) << "another instance's end changes nothing";

  keeper->Object().Destroy();
  RunFrames();
  // Once the kept instance is gone, asking again gives null and a warning. No new one is created,
  // so callers must expect null late in the run.
  EXPECT_FALSE(Keeper::Instance());
  EXPECT_THAT(log.Messages(LogType::Warning), ElementsAre(HasSubstr("already destroyed on application quit")));
}

TEST_F(Singleton, KeepsAPlacedInstanceOnlyWhenItIsAlone) {
  Keeper& first = SceneObject::Create("First").Add<Keeper>();
  Keeper& second = SceneObject::Create("Second").Add<Keeper>();
  // With two placed instances the first is returned and an error is logged, but neither is kept
  // yet. Only when the second is alone does the call below move it to the kept scene.
  EXPECT_EQ(Keeper::Instance(), &first);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("never be more than 1 singleton")));

  first.Object().Destroy();
  RunFrames();
  EXPECT_EQ(Keeper::Instance(), &second);
  EXPECT_THAT(Scenes().KeptScene().Roots(), ElementsAre(&second.Object()));
}

TEST_F(Singleton, ServesTheQuitHandlersButNothingAfterThem) {
  // Both callbacks write to the same list. The first entry comes from the quit handler, where the
  // instance is still there, and the second from the destruction after it, where it is null.
  struct Saver : Component {
    void OnApplicationQuit() override { found->push_back(Keeper::Instance() != nullptr); }
    void OnDestroy() override { OnApplicationQuit(); }
    std::vector<bool>* found = nullptr;
  };
  std::vector<bool> found;
  // The list belongs to the test and is only pointed to, so it must still exist when Quit destroys
  // the component.
  SceneObject::Create("Saver").Add<Saver>().found = &found;
  (void)Keeper::Instance();
  Quit();
  EXPECT_THAT(found, ElementsAre(true, false));
}

TEST_F(SceneHelpers, AComponentsWaitsRunAtOnceWhenTheyCanAndEndWithItsObject) {
  Keeper& owner = SceneObject::Create("Popup").Add<Keeper>();
  std::string notes;
  bool isReady = false;
  // A delay of 0 runs inside the call, without waiting for a frame, as the check of the notes
  // below proves.
  ComponentExtensions::ExecuteWithDelay(owner, 0, [&] { notes += 'A'; });
  ComponentExtensions::Wait(owner, [&] { return isReady; }, [&] { notes += 'B'; });
  ComponentExtensions::ExecuteWithDelay(owner, 1, [&] { notes += 'C'; });
  EXPECT_EQ(notes, "A");

  isReady = true;
  RunFrames();
  // Deactivating the object is enough to end its waits. The one second delay would be over within
  // the next two seconds, yet C is never noted.
  owner.Object().SetActive(false);
  RunSeconds(2);
  EXPECT_EQ(notes, "AB");
}

TEST_F(SceneHelpers, SearchesPreferTheNearestAndSettersKeepWhatIsNotGiven) {
  SceneObject& root = SceneObject::Create("Root");
  SceneObject& deep = root.AddChild("Branch").AddChild("Leaf");
  SceneObject& near = root.AddChild("Leaf");
  // The single search takes the direct child, although the deeper one was added to the tree
  // earlier. The search for all of them goes down branch by branch and so lists the deep one
  // first.
  EXPECT_EQ(TransformUtils::FindChildWithName(root, "Leaf"), &near);
  EXPECT_THAT(TransformUtils::FindChildrenWithName(root, "Leaf"), ElementsAre(&deep, &near));
  EXPECT_EQ(SceneObjectExtensions::GetHierarchyName(deep), "Root/Branch/Leaf");

  root.SetPosition({1, 2, 3});
  // Only y is given. The marker keeps x at 1, and leaving z out keeps it at 3.
  TransformUtils::SetPosition(near, TransformUtils::kKeep, 7);
  EXPECT_EQ(near.Position(), Vec3(1, 7, 3));
  // The action takes the child out of the very list that is being walked, and still no child may
  // be passed over.
  TransformUtils::ForAllChildren(root, [](SceneObject& child) { child.SetParent(nullptr); });
  EXPECT_TRUE(root.Children().empty());
}

TEST_F(SceneHelpers, RectsAreRescaledMeasuredAndResizedToTheirText) {
  UiRect& rect = UiRect::Create("Rect", Canvas::Create("Canvas").Object());
  // A rect of 100 by 50 in a space of 200 by 200 could grow 2 times by width or 4 times by height.
  // COVER takes the larger factor and gives 400 by 200, FIT the smaller and gives 200 by 100.
  for (const auto& [mode, size] :
       {std::pair(RESCALE_MODE::COVER, Vec2(400, 200)), {RESCALE_MODE::FIT, Vec2(200, 100)}}) {
    rect.SetSizeDelta({100, 50});
    TransformUtils::Rescale(rect, 200, 200, mode);
    EXPECT_EQ(rect.SizeDelta(), size);
  }
  // The rect is still 200 by 100 from the last pass. Pushed over the left edge of the canvas, it
  // keeps only its two right corners in view.
  rect.Pin({0, 0.5f}, {-100, 0});
  EXPECT_EQ(KelvoUiRectExtensions::CountCornersVisibleFrom(&rect), 2);

  Label& label = rect.Object().Add<Label>();
  // The width follows the text only with this hint set.
  rect.EditHints().fitWidth = true;
  TransformExtensions::SetTextAndResize(label, "1");
  const float narrow = rect.Size().x;
  TransformExtensions::SetTextAndResize(label, "1000000");
  EXPECT_GT(rect.Size().x, narrow * 3);
}

TEST_F(SceneHelpers, OnlyButtonsAndImagesThatTakeTouchesHideThePark) {
  SceneObject& panel = UiRect::Create("Panel", Canvas::Create("Canvas").Object()).Object();
  UiImage& image = panel.Add<UiImage>();
  // The first value is true over anything that takes touches, the second only once there is a
  // button too. The press below is held, so all three checks ask about the same touch.
  const auto isOver = [] {
    return std::pair(EventSystemExtension::IsTouchOverUIObject(),
                     Tarnic::Tools::Extensions::EventSystemExtensions::IsTouchOverUIObject());
  };
  Press({270, 480});
  EXPECT_EQ(isOver(), std::pair(false, false));
  image.SetRaycastTarget(true);
  EXPECT_EQ(isOver(), std::pair(true, false));
  panel.Add<Button>();
  EXPECT_EQ(isOver(), std::pair(true, true));
}

TEST_F(SceneHelpers, AnAnimationIsAwaitedToItsEnd) {
  Animator& animator = SceneObject::Create("Bus").Add<Animator>();
  animator.AddState("Parked");
  // The state lasts 1 second, so the wait must still run at 0.9 and be over at 1.1.
  animator.AddState("Leaving", 1);
  const Routine wait = Tarnic::Tools::Extensions::AnimatorUtils::PlayAndWaitAnimationEnd(animator, "Leaving");
  RunSeconds(0.9);
  EXPECT_TRUE(wait.IsRunning());
  RunSeconds(0.2);
  EXPECT_FALSE(wait.IsRunning());
}

}  // namespace
}  // namespace Vantoly
