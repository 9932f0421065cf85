#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "game/scenery/park_plan.h"

namespace Engine {
class ModelRenderer;
struct ParticleEffect;
}  // namespace Engine

/// The small pieces that the park scene is put together from.
namespace Vantoly::ParkPieces {

/// The turn about y, in degrees, at which a model faces the camera.
inline constexpr float kFacingCamera = 140;

/// A new child that is inactive until something shows it.
SceneObject& AddHidden(SceneObject& parent, std::string name);

/// A new child with a model that never moves.
SceneObject& AddStill(SceneObject& parent, std::string_view model, float scale = 1);
/// A new child with a model that may be animated.
ModelRenderer& AddMoving(SceneObject& parent, std::string_view model, float scale = 1);
/// Makes `object` that prop, with a collider that is a little more generous than the model.
SceneObject& MakeTappable(SceneObject& object, const Prop& prop);

/// A model that hops up and down over `parent` to draw the eye.
ModelRenderer& AddHoppingMarker(SceneObject& parent, std::string_view model, float scale);
/// A hidden child that plays the effect each time it is shown.
SceneObject& AddParticles(SceneObject& parent, std::string name, ParticleEffect effect, float scale = 1);
/// Rockets and bangs, for as long as the object is active.
void AddFireworkSounds(SceneObject& fireworks);

}  // namespace Vantoly::ParkPieces
