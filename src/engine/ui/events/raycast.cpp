/*
 * Answers which UI lies under a screen point and where an object can be tapped. Each query takes a
 * fresh snapshot of the touchable graphics, cut to what shows on screen, so no state outlives a
 * call. Raycasts list the targets that cover the point; tap searches go from each target to its
 * handling object and probe for a point that reaches it.
 */
#include "engine/ui/events/raycast.h"

#include <algorithm>

#include "engine/core/slot.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

/// Where across a target to try a tap: the middle first, last the rim that a panel leaves free of its backdrop.
constexpr float kProbeFractions[] = {0.5f, 0.3f, 0.7f, 0.12f, 0.88f, 0.02f, 0.98f};

/// The raycast targets as they are now, topmost first.
class Targets {
 public:
  Targets() {
    const Rect screen{{0, 0}, GetPlatform().Screen().size};
    for (const ShownGraphic& shown : Slot<UiSystem>().Collect(UiSystem::Purpose::Touching)) {
      // A graphic without a clip is bounded by the screen alone. One with nothing left is dropped,
      // so `Probe` never samples an empty area.
      const Rect reach =
          shown.graphic->GetRect().ScreenBounds().Intersect(shown.clip.value_or(screen).Intersect(screen));
      if (!reach.IsEmpty()) _targets.push_back({shown.graphic, reach, shown.alpha > 0});
    }
    std::ranges::reverse(_targets);
  }

  [[nodiscard]] std::vector<Ref<Graphic>> At(Vec2 point) const {
    std::vector<Ref<Graphic>> hits;
    for (const Target& target : _targets) {
      if (target.Covers(point)) hits.emplace_back(target.graphic);
    }
    return hits;
  }

  /// Of one object, or of all.
  [[nodiscard]] std::vector<TapTarget> Tappable(const SceneObject* only) const {
    std::vector<TapTarget> found;
    for (const Target& target : _targets) {
      SceneObject* object = target.Handler();
      // A fully transparent target is not offered, yet it stays in the list because it still
      // catches taps meant for what lies beneath.
      if (!object || (only && object != only) || !target.isVisible || !AcceptsTaps(*object)) continue;
      // Several graphics can lead to one object. One point is enough, but if a graphic gave none,
      // the object's next one is still tried.
      if (std::ranges::any_of(found, [&](const TapTarget& known) { return known.object == object; })) continue;
      if (const auto point = Probe(target.reach, *object)) found.push_back({object, *point});
    }
    return found;
  }

 private:
  struct Target {
    Graphic* graphic;
    /// Its bounds, less what is clipped or off screen.
    Rect reach;
    bool isVisible;

    [[nodiscard]] bool Covers(Vec2 point) const {
      const UiRect& rect = graphic->GetRect();
      return reach.Contains(point) && rect.ContainsScreenPoint(point) && graphic->IsSolidAt(rect.ScreenToLocal(point));
    }
    [[nodiscard]] SceneObject* Handler() const { return FindHandlingObject<PointerHandler>(&graphic->Object()); }
  };

  // The first covering target is what a tap would hit, so it must lead to the object. For an area
  // from (100, 200) to (300, 260) the first tries are (200, 230) and (160, 230).
  [[nodiscard]] std::optional<Vec2> Probe(const Rect& area, const SceneObject& object) const {
    for (const float y : kProbeFractions) {
      for (const float x : kProbeFractions) {
        const Vec2 point = area.min + area.Size() * Vec2(x, y);
        const auto hit = std::ranges::find_if(_targets, [&](const Target& target) { return target.Covers(point); });
        if (hit != _targets.end() && hit->Handler() == &object) return point;
      }
    }
    return std::nullopt;
  }

  std::vector<Target> _targets;
};

}  // namespace

std::vector<Ref<Graphic>> RaycastUi(Vec2 screenPoint) { return Targets().At(screenPoint); }

bool IsOverUi(Vec2 screenPoint) { return !RaycastUi(screenPoint).empty(); }

bool AcceptsTaps(const SceneObject& object, std::optional<Vec2> screenPoint) {
  return std::ranges::all_of(object.Components(), [&](const auto& component) {
    const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
    // Disabled handlers and other components have no say, so an object without handlers accepts as
    // well.
    if (!handler || !component->IsEnabled()) return true;
    return screenPoint ? handler->AcceptsTapAt(*screenPoint) : handler->AcceptsTaps();
  });
}

std::optional<Vec2> FindTapPoint(const SceneObject& object) {
  const std::vector<TapTarget> found = Targets().Tappable(&object);
  return found.empty() ? std::nullopt : std::optional(found.front().point);
}

std::vector<TapTarget> FindTapTargets() { return Targets().Tappable(nullptr); }

}  // namespace Engine
