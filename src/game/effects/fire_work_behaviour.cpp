/*
 * Starts several independent endless chains on activation, each of which plays a rocket or a
 * crackle, waits for that sound plus a random delay, and goes on.
 */
#include "game/effects/fire_work_behaviour.h"

#include "engine/data/random.h"
#include "engine/scene/scene_object.h"

namespace Vantoly {

void FireWorkBehaviour::OnEnable() {
  for (int i = 0; i < nbInstances; ++i) PlayChain();
}

Routine FireWorkBehaviour::PlayChain() {
  while (true) {
    const float seconds = Random::Shared().Range(0, 100) <= 80 ? Throw() : Sparkle();
    co_await GameSeconds(seconds + RandomDelay());
  }
}

float FireWorkBehaviour::Throw() {
  woosh->Play();
  // The upper bound is exclusive, hence the + 1: 3 and 5 give three to five bangs.
  const int explosions = Random::Shared().Range(minExplosionsPerThrow, maxExplosionsPerThrow + 1);
  for (int i = 0; i < explosions; ++i) {
    CallAfter(this, GameSeconds(RandomDelay()), [this] { paf->Play(Object().Position()); });
  }
  // The bangs run on their own timers and do not lengthen the wait.
  return woosh->FirstClipSeconds();
}

float FireWorkBehaviour::Sparkle() {
  sparkles->Play(Object().Position());
  return sparkles->FirstClipSeconds();
}

float FireWorkBehaviour::RandomDelay() const { return Random::Shared().Range(minExplosionDelay, maxExplosionDelay); }

}  // namespace Vantoly
