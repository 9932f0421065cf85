/*
 * Plays with random input for a set length of play. PlayAtRandom alternates one act with one
 * pause, and each act looks up afresh what can be tapped. All draws come from one generator, so
 * adding or reordering a draw changes everything that follows for a given seed.
 */
#include "playtest/monkey.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/data/random.h"
#include "playtest/targets.h"

namespace Playtest {
namespace {

using namespace Engine;

class Monkey {
 public:
  // The frame count gives a second run later in the same script other draws, while the whole
  // script stays repeatable.
  explicit Monkey(Player& player)
      : _player(player), _random(GetPlatform().RandomSeed() + static_cast<uint64_t>(Time::FrameCount())) {}

  /// Does one thing and answers how long that kept it out of the game.
  double Act() {
    // The bounds are cumulative: holds get 63 - 55, about 8 in a hundred.
    const int percent = _random.Range(0, 100);
    if (percent < 55) {
      _player.Tap(SomeTarget());
    } else if (percent < 63) {
      // Drawn before the call, since C++ leaves the order of evaluating arguments open and both
      // draw from the generator.
      const Vec2 point = SomeTarget();
      _player.Hold(point, _random.Range(0.1f, 2.0f));
    } else if (percent < 80) {
      _player.Tap(SomePixel());
    } else if (percent < 94) {
      const Vec2 from = SomePixel();
      _player.Drag(from, SomePixel());
    } else if (percent < 98) {
      _player.Pinch(_random.Range(-400.0f, 400.0f));
    } else {
      return Leave();
    }
    return 0;
  }

  /// Mostly hurried, since that is what catches a panel half open.
  void Pause() { _player.RunSeconds(_random.Chance(0.7f) ? _random.Range(0.0f, 0.2f) : _random.Range(0.2f, 2.0f)); }

 private:
  Vec2 SomePixel() { return Vec2{_random.NextFloat(), _random.NextFloat()} * Vec2(GetPlatform().Screen().size); }

  Vec2 SomeTarget() {
    const std::vector<Target> targets = FindTargets();
    return targets.empty() ? SomePixel() : _random.Pick(targets).point;
  }

  double Leave() {
    const bool isFingerDown = _random.Chance(0.3f);
    // The exponent is drawn evenly, so short and long absences are equally common: 2.5 gives about
    // 316 s.
    const double seconds = std::pow(10.0, _random.Range(0.0f, 5.0f));  // from a second to a day
    if (isFingerDown) _player.Press(SomeTarget());
    _player.StayAway(seconds);
    if (isFingerDown) _player.Release();
    return seconds;
  }

  Player& _player;
  Random _random;
};

}  // namespace

void PlayAtRandom(Player& player, double seconds) {
  Monkey monkey(player);
  double end = Time::Real() + seconds;
  while (Time::Real() < end && !Runtime::Current().IsQuitRequested()) {
    // Absence does not use up play: after 1000 s away, a run of 60 s ends 1060 s after its start.
    end += monkey.Act();
    monkey.Pause();
  }
}

}  // namespace Playtest
