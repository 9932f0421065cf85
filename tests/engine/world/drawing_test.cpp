/*
 * Renders small scenes and reads single pixels or counts differing ones to judge what was drawn.
 * The fixture lays a lawn under a camera, and a test adds objects, takes a picture and looks up
 * the pixel where a world point should appear. The last picture is kept in the fixture and
 * replaced by the next one, so a picture needed for comparison is copied first. Some tests also
 * read the triangles and draw calls of the last frame, to prove that scenery is reused and copies
 * are drawn together.
 */
#include "support/engine/drawing.h"

#include "engine/platform/display.h"
#include "engine/world/drawing/renderer.h"
#include "engine/world/model_portrait.h"
#include "engine/world/model_renderer.h"
#include "engine/world/particle_system.h"
#include "engine/world/scenery.h"
#include "engine/world/world_sprite.h"
#include "engine/world/world_text.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using Testing::BoxMesh;

constexpr Color kGrass = Color::Hex(0x70C050);
constexpr Color kRed = Color::Hex(0xE02020);
constexpr Color kBlue = Color::Hex(0x2040E0);

// Allows a small difference per pixel, as lighting and rounding may shift a colour slightly.
MATCHER_P(Shows, color, "") { return Testing::Difference(arg, ToPixel(color)) <= 6; }

// Differences up to 20 are ignored. Both images must have the same size, since the loop counts the
// pixels of the first and reads the second at the same index.
int CountDifferent(const Image& a, const Image& b) {
  int count = 0;
  for (size_t i = 0; i < a.Pixels().size(); ++i) count += Testing::Difference(a.Pixels()[i], b.Pixels()[i]) > 20;
  return count;
}

/// A lawn at height 0, at twenty pixels to the unit.
class DrawingTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    platform.screen = ScreenFacts::OfSize({200, 200});
    // A box mesh stands on its base, so one that is 1 high and placed at -1 has its upper face at
    // height 0.
    SceneObject::Create("Lawn").Add<Scenery>().Add(BoxMesh({200, 1, 200}, kGrass), {0, -1, 0});
  }

  // Returns a reference to the member that the next picture overwrites. Tests that need the old
  // one store it in an Image of their own.
  const Image& Shoot() { return shot = GetDisplay().Screenshot(); }
  // Draws the frame as in running play, not as a screenshot. The tests on kept scenery and its
  // cost need this kind.
  const Image& ShootLive() {
    return shot = GetDisplay().GetRenderer().DrawFrame(platform.screen.size, FrameKind::Live).Read();
  }
  // Uses the camera as it stands now, so the camera must not move between taking the picture and
  // reading it.
  [[nodiscard]] Pixel At(Vec3 point) const { return Testing::PixelAt(shot, camera.WorldToScreen(point)); }

  Camera& camera = Testing::AddCamera(5);
  Image shot;
};

TEST_F(DrawingTest, SceneryCastsShadowsAndHidesOnlyTheModelsBehindIt) {
  SceneObject::Create("Tower").Add<Scenery>(BoxMesh({1, 3, 1}, kRed));
  SceneObject& model = SceneObject::Create("Model");
  model.Add<ModelRenderer>(BoxMesh(Vec3(0.5f), kBlue));
  const Vec3 towerTop(0, 3, 0);

  // The model is 0.5 high, so lowering its base by 0.5 brings its top level with the tower's.
  // Moving it along the line of sight keeps it on the same pixels, and only its depth decides what
  // is seen.
  model.SetPosition(towerTop - Vec3(0, 0.5f, 0) + camera.Object().Forward() * 3.0f);
  Shoot();
  EXPECT_THAT(At(towerTop), Shows(kRed));
  EXPECT_THAT(At({-2, 0, -2}), Shows(kGrass));
  // Compares lawn in the tower's shadow with open lawn, by the green that the shadow takes away.
  EXPECT_LT(At({1.2f, 0, 1.6f}).g, At({-2, 0, -2}).g - 25);

  model.SetPosition(towerTop - Vec3(0, 0.5f, 0) - camera.Object().Forward() * 3.0f);
  Shoot();
  EXPECT_THAT(At(towerTop), Shows(kBlue));
}

TEST_F(DrawingTest, KeptSceneryFollowsEveryChange) {
  const Image bare = Shoot();
  SceneObject& tower = SceneObject::Create("Tower");
  auto& scenery = tower.Add<Scenery>(BoxMesh({1, 2, 1}, kRed));
  Shoot();
  EXPECT_THAT(At({0, 2, 0}), Shows(kRed));

  // The negative scale mirrors the tower's own x axis. The piece added below at 3 therefore
  // appears at 2 - 3 = -1.
  tower.SetPosition({2, 0, 0}).SetLocalScale({-1, 1, 1});
  Shoot();
  EXPECT_THAT(At({0, 2, 0}), Shows(kGrass));
  EXPECT_THAT(At({2, 2, 0}), Shows(kRed));

  scenery.Add(BoxMesh({1, 2, 1}, kBlue), {3, 0, 0});
  Shoot();
  EXPECT_THAT(At({-1, 2, 0}), Shows(kBlue));

  tower.SetActive(false);
  EXPECT_EQ(CountDifferent(Shoot(), bare), 0);
}

TEST_F(DrawingTest, AShadowReachesInFromBeyondTheScreen) {
  // The screen is 10 units wide, so moving the camera 5.5 to the right leaves the origin half a
  // unit outside the left edge.
  camera.Object().SetPosition(camera.View().right * 5.5f);  // the screen starts just right of the origin
  const Image bare = Shoot();
  SceneObject::Create("Tower").SetPosition({-2, 0, -2}).Add<Scenery>(BoxMesh({1, 9, 1}, kRed));
  EXPECT_GT(CountDifferent(Shoot(), bare), 200);
}

TEST_F(DrawingTest, ADragCostsNoSceneryAndAZoomEndsSharp) {
  const std::shared_ptr<const Mesh> post = BoxMesh({0.3f, 1, 0.3f}, kRed);
  auto& posts = SceneObject::Create("Posts").Add<Scenery>();
  // Sets 100 posts half a unit apart, from -25 to 24.5, far past both sides of the screen.
  for (int i = -50; i < 50; ++i) posts.Add(post, Vec3(i, 0, 0) / 2.0f);
  Shoot();
  for (int frame = 0; frame < 20; ++frame) ShootLive();  // time to paint the tiles around the screen
  camera.Object().SetPosition({1.23f, 0, 0});
  ShootLive();
  // The 100 posts would take many more than 8 triangles, so a frame this cheap shows them from
  // what was painted before.
  EXPECT_LE(GetDisplay().LastFrame().triangles, 8);
  EXPECT_THAT(At({1, 1, 0}), Shows(kRed));

  camera.SetOrthographicSize(3.5f);
  ShootLive();
  EXPECT_LE(GetDisplay().LastFrame().triangles, 8);
  EXPECT_THAT(At({1, 1, 0}), Shows(kRed));

  // Copied because the frames that follow replace the picture. Right after the zoom it still shows
  // the scenery stretched from the old size.
  const Image stretched = shot;
  constexpr int kCallsPerTile = 2;
  const int plainCalls = GetDisplay().LastFrame().drawCalls;
  for (int frame = 0; frame < 20; ++frame) {
    ShootLive();
    EXPECT_LE(GetDisplay().LastFrame().drawCalls, plainCalls + kCallsPerTile) << "one tile a frame, and no stall";
  }
  const Image rested = shot;
  // Shoot replaces the current picture with a full screenshot. The next line then compares the
  // rested live frame with it, so these two lines must stay in this order.
  EXPECT_GT(CountDifferent(stretched, Shoot()), 0);
  EXPECT_EQ(CountDifferent(rested, shot), 0);
}

TEST_F(DrawingTest, ALargeSceneryMergedInPartsLooksAsItsPiecesDoApart) {
  const std::shared_ptr<const Mesh> post = BoxMesh({0.2f, 1, 0.2f}, kRed);
  std::vector<Vec3> places;
  for (int x = -20; x < 20; ++x) {
    // Makes 1600 posts. The remainder of a negative sum is negative in C++, so the heights run
    // from -0.4 to 0.4 and some posts are partly sunk in the lawn.
    for (int z = -20; z < 20; ++z) places.emplace_back(x * 0.3f, (x + z) % 3 * 0.2f, z * 0.3f);
  }
  SceneObject& together = SceneObject::Create("Together");
  auto& scenery = together.Add<Scenery>();
  for (const Vec3& place : places) scenery.Add(post, place);
  const Image merged = Shoot();
  together.SetActive(false);

  // The same posts again, each as an object of its own. The picture must not show where the merged
  // scenery was divided.
  for (const Vec3& place : places) SceneObject::Create("Apart").Add<Scenery>().Add(post, place);
  EXPECT_EQ(CountDifferent(Shoot(), merged), 0);
}

TEST_F(DrawingTest, CopiesOfAMeshShareOneCallAndKeepTheirOwnTints) {
  Shoot();
  // The second picture is the one measured, so that any work done only for the first does not
  // count.
  Shoot();
  const FrameStats bare = GetDisplay().LastFrame();

  const std::shared_ptr<const Mesh> mesh = BoxMesh(Vec3(1), Color::White(), Tint::Hair);
  // The third copy, at x = 80, is far off the screen and must cost nothing.
  const std::pair<float, Color> copies[] = {{-2, kRed}, {2, kBlue}, {80, kBlue}};
  for (const auto& [x, color] : copies) {
    SceneObject::Create("Copy").SetPosition({x, 0, 0}).Add<ModelRenderer>(mesh).SetTint(Tint::Hair, color);
  }
  Shoot();
  EXPECT_THAT(At({-2, 1, 0}), Shows(kRed));
  EXPECT_THAT(At({2, 1, 0}), Shows(kBlue));
  EXPECT_LT(At({2.55f, 0, 0.1f}).g, At({0, 0, -3}).g - 15);
  EXPECT_EQ(GetDisplay().LastFrame().drawCalls, bare.drawCalls + 2);  // the shadows are one more
  // Two copies are visible, and each adds its mesh and the 2 triangles of its shadow.
  EXPECT_EQ(GetDisplay().LastFrame().triangles, bare.triangles + 2 * (mesh->TriangleCount() + 2));
}

TEST_F(DrawingTest, TheShaderPosesLimbsAsTheMeshDescribes) {
  const Limb arm{.pivot = {0, 3, 0}, .axis = {0, 0, 1}, .idleDegrees = 40, .walkDegrees = 70, .spinRate = 0.1f};
  Mesh mesh = *BoxMesh(Vec3(0.3f), Color::Black(), Tint::None, arm);
  mesh.gait.hop = 0.7f;
  auto& model = SceneObject::Create("Pendulum").Add<ModelRenderer>(std::make_shared<const Mesh>(mesh));
  // The camera looks along the axis that the arm turns about, at the height of its pivot, so the
  // swing lies flat in the picture.
  camera.Object().SetPosition({0, 3, 0}).SetRotation(FromEuler({0, 0, 0}));
  // Half of the box's height of 0.3, which makes it the point in the middle of its side. The
  // function on the processor says where this point should be, and the drawn pixel must agree.
  const MeshVertex middle{.position = {0, 0.15f, 0}, .limb = 1};

  for (int step = 0; step < 8; ++step) {
    // Steps 0 to 2 stand still and steps 3 to 7 walk. Those five steps last 0.65 seconds, enough
    // for the blend to reach exactly 1.
    model.SetWalking(step >= 3);
    RunSeconds(0.13);
    Shoot();
    EXPECT_THAT(At(PosedPosition(mesh, middle, model.MotionSeconds(), model.WalkingBlend())), Shows(Color::Black()));
  }
  EXPECT_EQ(model.WalkingBlend(), 1);
}

TEST_F(DrawingTest, SpritesAndTextsCoverTheWorldNearestLast) {
  const auto square = [](Color color) {
    return Sprite::Shrinking({4, 4}, [color] { return Image(4, 4, ToPixel(color)); });
  };
  SceneObject::Create("Near").SetPosition(camera.Object().Forward() * 4.0f).Add<WorldSprite>(square(kRed), 1.0f);
  auto& far =
      SceneObject::Create("Far").SetPosition(camera.Object().Forward() * 8.0f).Add<WorldSprite>(square(kBlue), 3.0f);
  Shoot();
  EXPECT_THAT(At({0, 0, 0}), Shows(kRed));
  // One unit to the side is beyond the red square, which reaches half a unit, but within the blue
  // one, which reaches one and a half.
  EXPECT_THAT(At(camera.View().right), Shows(kBlue));
  // A higher order wins over nearness, so the far sprite now covers the near one.
  far.SetOrder(1);
  const Image sprites = Shoot();
  EXPECT_THAT(At({0, 0, 0}), Shows(kBlue));

  auto& text = SceneObject::Create("Text").SetPosition({0, 4, 0}).Add<WorldText>("+12.5k", TextStyle{}, 1.0f);
  EXPECT_GT(CountDifferent(Shoot(), sprites), 100);
  text.SetColor(Color::Clear());
  EXPECT_EQ(Shoot(), sprites);
}

TEST_F(DrawingTest, ParticlesPlayOnceOrForEverAndStartAgainWhenShown) {
  camera.SetOrthographicSize(15);
  const Image bare = Shoot();
  // Moves time on before it takes the picture, so the calls add up: the second one looks 1.3
  // seconds after the burst began.
  const auto isPlaying = [&](double afterSeconds) {
    RunSeconds(afterSeconds);
    return CountDifferent(Shoot(), bare) > 20;
  };

  SceneObject& burst = SceneObject::Create("Burst");
  burst.Add<ParticleSystem>(ParticleEffect::StarBurst());
  EXPECT_TRUE(isPlaying(0.3));
  EXPECT_FALSE(isPlaying(1));
  burst.SetActive(false);
  burst.SetActive(true);
  EXPECT_TRUE(isPlaying(0.3));

  SceneObject::Create("Fireworks").Add<ParticleSystem>(ParticleEffect::Fireworks());
  EXPECT_TRUE(isPlaying(30));
}

TEST_F(DrawingTest, APortraitFillsItsFrameAndASilhouetteHasItsShape) {
  const auto pixelsOf = [](const PortraitStyle& style) {
    const TextureRegion region = MakePortrait(BoxMesh({10, 40, 10}, kRed), style)->Region({64, 64});
    // The region may be only a part of its texture, so that part is cut out before pixels are
    // read.
    return region.texture->Contents().Cropped(region.area);
  };
  const Image portrait = pixelsOf({});
  // The box is four times as high as it is wide. It leaves the sides of the frame empty and
  // reaches almost to the upper edge, where row 0 is clear and row 5 is solid.
  EXPECT_EQ(portrait.At(2, 32).a, 0);
  EXPECT_EQ(portrait.At(32, 0).a, 0);
  EXPECT_EQ(portrait.At(32, 5).a, 255);
  EXPECT_GT(portrait.At(32, 32).r, 150);

  const Image silhouette = pixelsOf({.silhouette = kBlue});
  EXPECT_EQ(silhouette.At(32, 32), ToPixel(kBlue));
  // Compares only the alpha of the two pictures, as their colours differ by design.
  EXPECT_TRUE(std::ranges::equal(portrait.Pixels(), silhouette.Pixels(), {}, &Pixel::a, &Pixel::a));
}

}  // namespace
}  // namespace Engine
