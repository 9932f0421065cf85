/*
 * Adds ready-made children to a scene object and returns the new object or its renderer, so that
 * callers can go on setting it up in the same statement. The functions build on one another:
 * particles start as a hidden child, a tappable prop holds a still model, and the hopping marker
 * is a moving model with an animator. Models are looked up by name, and the child that carries one
 * takes the same name.
 */
#include "game/scenes/park_pieces.h"

#include "engine/animation/animator.h"
#include "engine/geometry/models.h"
#include "engine/world/collider.h"
#include "engine/world/model_renderer.h"
#include "engine/world/particle_system.h"
#include "engine/world/scenery.h"
#include "game/effects/fire_work_behaviour.h"

namespace Vantoly::ParkPieces {

SceneObject& AddHidden(SceneObject& parent, std::string name) {
  SceneObject& child = parent.AddChild(std::move(name));
  child.SetActive(false);
  return child;
}

SceneObject& AddStill(SceneObject& parent, std::string_view model, float scale) {
  SceneObject& child = parent.AddChild(std::string(model)).SetLocalScale(Vec3(scale));
  child.Add<Scenery>(FindModel(model));
  return child;
}

ModelRenderer& AddMoving(SceneObject& parent, std::string_view model, float scale) {
  return parent.AddChild(std::string(model)).SetLocalScale(Vec3(scale)).Add<ModelRenderer>(FindModel(model));
}

SceneObject& MakeTappable(SceneObject& object, const Prop& prop) {
  constexpr float kSlack = 0.6f;
  object.SetLocalPosition(OnGround(prop.at, prop.y)).SetLocalRotation(FromEuler({0, prop.turn, 0}));
  AddStill(object, prop.model, prop.scale);
  const MeshBounds& bounds = FindModel(prop.model)->bounds;
  // The scale sits on the child with the model and not on `object`, so the bounds are scaled by
  // hand here. The slack is added after that, half on each side: a model 2 wide at scale 1.2 gets
  // a collider of 2.4 + 0.6 = 3.
  object.Add<Collider>(bounds.Center() * prop.scale, bounds.Size() * prop.scale + kSlack);
  return object;
}

ModelRenderer& AddHoppingMarker(SceneObject& parent, std::string_view model, float scale) {
  ModelRenderer& renderer = AddMoving(parent, model, scale);
  renderer.SetShadow(false);
  // This is a world rotation, so the marker faces the camera however its parent is turned.
  SceneObject& marker = renderer.Object().SetRotation(FromEuler({-25, kFacingCamera, 0}));

  Animator& animator = marker.Add<Animator>();
  // The keys replace the scale that AddMoving has set, so they must end at `scale` and not at 1.
  animator.AddState("Appear", 0.35f).UniformScale(marker, {{0, 0}, {0.35f, scale, Ease::OutBack}}).Then("Hop");
  // The hop starts and ends at the parent's origin and overwrites any position given to the
  // marker; to place it, move the parent.
  animator.AddState("Hop", 0.9f)
      .Loop()
      .Position(marker, {{0, Vec3(0)}, {0.45f, {0, 0.7f, 0}, Ease::OutQuad}, {0.9f, Vec3(0), Ease::InQuad}});
  return renderer;
}

SceneObject& AddParticles(SceneObject& parent, std::string name, ParticleEffect effect, float scale) {
  SceneObject& child = AddHidden(parent, std::move(name)).SetLocalScale(Vec3(scale));
  child.Add<ParticleSystem>(std::move(effect));
  return child;
}

void AddFireworkSounds(SceneObject& fireworks) {
  const auto addPlayer = [&](const std::vector<std::string>& clips) -> AudioSourcePlayer& {
    // Each player is a child of the fireworks, so it is switched on and off together with them.
    AudioSourcePlayer& player = fireworks.AddChild(clips.front()).Add<AudioSourcePlayer>(clips);
    player.volume = 0.5f;
    player.pitchDifference = 0.08f;
    return player;
  };
  FireWorkBehaviour& sounds = fireworks.Add<FireWorkBehaviour>();
  sounds.minExplosionDelay = 0.6f;
  sounds.maxExplosionDelay = 1.8f;
  sounds.woosh = addPlayer({"firework_woosh"});
  sounds.paf = addPlayer({"firework_paf_1", "firework_paf_2"});
  sounds.sparkles = addPlayer({"firework_sparkles"});
}

}  // namespace Vantoly::ParkPieces
