// The pool of visitors, and the points that their visits lead through.

#include "engine/animation/animator.h"
#include "engine/geometry/models.h"
#include "engine/navigation/nav_agent.h"
#include "engine/world/collider.h"
#include "engine/world/model_renderer.h"
#include "engine/world/world_sprite.h"
#include "game/scenes/park_builder.h"
#include "game/scenes/park_pieces.h"
#include "game/taps/heart_behaviour.h"
#include "game/visitors/crowd_behaviour.h"
#include "game/visitors/crowd_controller.h"
#include "game/visitors/crowd_customizer.h"
#include "game/visitors/crowd_spacing.h"
#include "game/visitors/static_ids.h"

namespace Vantoly {
namespace {

using namespace ParkPieces;

constexpr float kAngryWaitSeconds = 3;
/// A heart wins a tap over the enclosure or the marker behind it.
constexpr int kHeartPriority = 2;

template <class From, class Convert>
auto Converted(const std::vector<From>& items, Convert convert) {
  // The call inside decltype is never run, so an empty list is fine. The converter must return a
  // value, since a vector cannot hold references.
  std::vector<decltype(convert(items.front()))> converted;
  for (const From& item : items) converted.push_back(convert(item));
  return converted;
}

/// A hidden icon over a visitor's head.
SceneObject& AddEmote(SceneObject& visual, std::string name, const std::string& icon, float size) {
  // As a child of the visual, the icon shrinks and grows with the crowd's scale, and so does its
  // height over the head.
  SceneObject& emote = AddHidden(visual, std::move(name)).SetLocalPosition({0, 1.65f, 0});
  emote.Add<WorldSprite>(FindSprite(icon), size);
  return emote;
}

SceneObject& AddHeart(SceneObject& visual) {
  SceneObject& heart = AddEmote(visual, "Heart", "icons/heart.svg", 0.9f);
  // The box is wider than the 0.9 sprite, so a tap that just misses the heart still counts.
  heart.Add<Collider>(Vec3(0), Vec3(1.3f)).SetPriority(kHeartPriority);
  heart.Add<HeartBehaviour>();
  Animator& animator = heart.Add<Animator>();
  animator.AddState("Appear", 0.3f).UniformScale(heart, {{0, 0.2f}, {0.3f, 1, Ease::OutBack}}).Then("Beat");
  // The beat begins and ends at 1, which is also where Appear stops, so neither the hand-over nor
  // the loop jumps.
  animator.AddState("Beat", 0.8f).Loop().UniformScale(heart, {{0, 1}, {0.15f, 1.2f}, {0.5f, 1}});
  return heart;
}

SceneObject& AddAngryFace(SceneObject& visual, CrowdBehaviour& visitor) {
  SceneObject& face = AddEmote(visual, "AngryFace", "icons/angry.svg", 0.7f);
  face.Add<Animator>()
      .AddState("Wait", kAngryWaitSeconds)
      .UniformScale(face, {{0, 0.2f}, {0.5f, 1, Ease::OutElastic}})
      .Event(kAngryWaitSeconds, &face.Add<CrowdWaitEvent>(visitor), &CrowdWaitEvent::Check);
  return face;
}

/// The renderers play the stride themselves, so the animator pauses once it has told them: hundreds of visitors cost
/// nothing between one change of pace and the next.
Animator& AddWalkingAnimator(SceneObject& visual) {
  // The animator goes on the visitor itself, not on the visual, so the visual has to have a parent
  // by now.
  Animator& animator = visual.Parent()->Add<Animator>();
  const auto walk = [&visual, &animator](bool isWalking) {
    // The parts are looked up when the pace changes, not here. That is how the body, hair and hat
    // are reached although AddVisitor adds them after this animator.
    for (ModelRenderer* part : visual.GetAllInChildren<ModelRenderer>()) part->SetWalking(isWalking);
    animator.SetEnabled(false);
  };
  // An event at time 0 fires as the state is entered, before the animator has switched itself off.
  animator.AddState("Stand").Event(0, [walk] { walk(false); });
  animator.AddState("Walk").Event(0, [walk] { walk(true); });
  animator.OnBool(StaticAnimatorId::Walking, true, "Walk").OnBool(StaticAnimatorId::Walking, false, "Stand");
  return animator;
}

ModelRenderer& AddHeadwear(SceneObject& visual) {
  // No model is given yet; the hairstyles and hats are handed to the customizer in DressCrowd.
  ModelRenderer& renderer = visual.Add<ModelRenderer>();
  renderer.SetShadow(false);
  return renderer;
}

}  // namespace

void ParkBuilder::AddCrowd() {
  const auto onGround = [](Vec2 point) { return OnGround(point); };
  CrowdController& crowd = *_crowd;
  crowd._spawnPosition = OnGround(_plan.busLine.door);
  crowd._entryTransforms = Converted(_plan.entrance.entries, onGround);
  crowd._hallTransforms = Converted(_plan.entrance.halls, onGround);
  crowd._endMapTransform = Converted(_plan.entrance.mapExits, onGround);
  crowd._exitTransform = OnGround(_plan.entrance.exit);

  SceneObject& pool = _scene.Add("Crowd");
  // Switched off before the first visitor is added, so the whole pool is built under an inactive
  // parent.
  pool.SetActive(false);
  pool.Add<CrowdSpacing>(_crowd);
  crowd._crowdObject = pool;
  for (int i = 0; i < _plan.crowd.poolSize; ++i) crowd._totalCrowdBehaviours.emplace_back(AddVisitor(pool, i));
  // Comes after the loop because the customizer is given no visitors of its own, only the
  // controller that holds them.
  DressCrowd();
}

CrowdBehaviour& ParkBuilder::AddVisitor(SceneObject& parent, int index) {
  SceneObject& object = parent.AddChild("Visitor");
  // Only the visual is scaled; the agent sits on the unscaled object, so its distances stay in
  // world units.
  SceneObject& visual = object.AddChild("Visual").SetLocalScale(Vec3(_plan.crowd.scale));

  CrowdBehaviour& visitor = object.Add<CrowdBehaviour>();
  visitor._crowdController = _crowd;
  visitor._agent = object.Add<NavAgent>();
  // Leaves 0.4 free on either side if the spread is centred on the path: a path 3 wide gives 2.2.
  // A path narrower than 0.8 would make it negative.
  visitor._agent->spread = _plan.grid.pathWidth - 0.8f;
  visitor._visualObject = visual;
  visitor._animator = AddWalkingAnimator(visual);
  // Bodies are dealt out in turn: with 3 of them, visitor 4 gets body 1. The list must not be
  // empty, which CrowdPlan::Validate ensures.
  visitor._bodyRenderer = visual.Add<ModelRenderer>(FindModel(_plan.crowd.bodies[index % _plan.crowd.bodies.size()]));
  visitor._hairRenderer = AddHeadwear(visual);
  visitor._hatRenderer = AddHeadwear(visual);
  visitor._angrySmileyTransform = AddAngryFace(visual, visitor);
  visitor._loveObject = AddHeart(visual);
  // Kept last, when the references above are all set.
  visitor.ExitMap();
  return visitor;
}

void ParkBuilder::DressCrowd() {
  const CrowdPlan& plan = _plan.crowd;
  CrowdCustomizer& customizer = _crowd->Object().Add<CrowdCustomizer>();
  customizer._crowdController = _crowd;
  // Skin colours are stored as colours in the plan, while the lists below hold palette names and
  // need converting.
  customizer._skinColor = plan.skinColors;
  customizer._topColor = Converted(plan.topColors, PaletteColor);
  customizer._botColor = Converted(plan.bottomColors, PaletteColor);
  customizer._hairColor = Converted(plan.hairColors, PaletteColor);
  customizer._hatColor = Converted(plan.hatColors, PaletteColor);
  customizer._hairMesh = Converted(plan.hairstyles, FindModel);
  customizer._hatMesh = Converted(plan.hats, FindModel);
  // Draws from the lists above, so it has to follow them; a new list belongs before this call.
  customizer.Randomize();
}

}  // namespace Vantoly
