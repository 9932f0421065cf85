/*
 * Flattens the canvases into one list of graphics, back to front, and draws it, while pointer
 * input goes to the router. The constructor hooks both jobs to the input phase and the overlay's
 * drawing event, and both fit the canvases to the screen before anything else. Collect settles
 * requested layout, sorts the canvases and has a Collector carry alpha and clip down their trees.
 * Draw then drops what is clipped away and turns the rest into paint contexts.
 */
#include "engine/ui/ui_system.h"

#include <map>

#include "engine/core/runtime.h"
#include "engine/graphics/overlay.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_pass.h"

namespace Engine {
namespace {

/// How far outside its rect a graphic may draw, with a shadow or an outline.
constexpr float kOverhangUnits = 32;

/// Walks the tree of one canvas.
class Collector {
 public:
  Collector(UiSystem::Purpose purpose, std::vector<ShownGraphic>& shown) : _purpose(purpose), _shown(shown) {}

  void AddCanvas(const Canvas& canvas) {
    ShownGraphic state{.pixelsPerUnit = canvas.ScaleFactor()};
    // A nested canvas still obeys the groups above it: two of them at alpha 0.5 start its tree at
    // 0.25. Clips of the rects above are not gathered.
    for (const UiRect* above = canvas.GetRect().ParentRect(); above; above = above->ParentRect()) {
      if (!PassGroup(*above, state)) return;
    }
    AddRect(canvas.GetRect(), state);
  }

 private:
  /// False when the rect's group hides everything in it from this purpose.
  bool PassGroup(const UiRect& rect, ShownGraphic& state) const {
    const CanvasGroup* group = rect.OwnGroup();
    if (!group) return true;
    state.alpha *= group->Alpha();
    // Touching ignores alpha, and one group that does not block raycasts drops its whole subtree,
    // whatever the groups below it say.
    return _purpose == UiSystem::Purpose::Drawing ? state.alpha > 0 : group->BlocksRaycasts();
  }

  void AddRect(const UiRect& rect, ShownGraphic state) {
    if (!PassGroup(rect, state)) return;
    state.graphic = rect.OwnGraphic();
    // Pushed before the clip is narrowed, so a clipping rect limits its children but not its own
    // graphic.
    if (state.graphic && Serves(*state.graphic)) _shown.push_back(state);
    if (rect.ClipsChildren()) {
      const Rect bounds = rect.ScreenBounds();
      state.clip = state.clip.value_or(bounds).Intersect(bounds);
      if (state.clip->IsEmpty()) return;
    }
    AddChildren(rect.Object(), state);
  }

  void AddChildren(const SceneObject& object, const ShownGraphic& state) {
    for (const SceneObject* child : object.Children()) {
      if (!child->IsActiveSelf()) continue;
      const auto* rect = child->Get<UiRect>();
      if (!rect) {
        // An object without a rect passes the state on unchanged. A nested canvas is left out,
        // since Collect starts a separate walk from each registered canvas at its own sort order.
        AddChildren(*child, state);
      } else if (!rect->OwnCanvas()) {
        AddRect(*rect, state);
      }
    }
  }

  [[nodiscard]] bool Serves(const Graphic& graphic) const {
    return _purpose == UiSystem::Purpose::Drawing ? graphic.GetColor().a > 0 : graphic.RaycastTarget();
  }

  UiSystem::Purpose _purpose;
  std::vector<ShownGraphic>& _shown;
};

bool IsClippedAway(const ShownGraphic& shown) {
  if (!shown.clip) return false;
  // Negative insets grow the bounds: at 2 pixels per unit, by 64 pixels on each side.
  const Rect reach = Insets(-kOverhangUnits * shown.pixelsPerUnit).Inside(shown.graphic->GetRect().ScreenBounds());
  return reach.Intersect(*shown.clip).IsEmpty();
}

PaintContext ContextOf(const ShownGraphic& shown) {
  const Mat4& world = shown.graphic->Object().LocalToWorld();
  PaintContext context{shown.graphic->GetRect().LocalRect(),
                       glm::mat3x2(Vec2(world[0]), Vec2(world[1]), Vec2(world[3])), shown.pixelsPerUnit, shown.alpha};
  if (shown.clip) {
    // Rounding the edges rather than the size keeps neighbouring clips flush: 10.4 to 20.6 becomes
    // 10 to 21, so 11 wide.
    const glm::ivec2 min = glm::round(shown.clip->min);
    const glm::ivec2 max = glm::round(shown.clip->max);
    context.clip = {min.x, min.y, max.x - min.x, max.y - min.y};
  }
  return context;
}

}  // namespace

UiSystem::UiSystem() {
  Runtime::Current().On(Phase::Input).Add(this, &UiSystem::TakeInput);
  Slot<Overlay>().drawing.Add(this, &UiSystem::Draw);
}

std::vector<ShownGraphic> UiSystem::Collect(Purpose purpose) const {
  Slot<LayoutPass>().RunRequested();
  // Equal sort orders keep the order in which the canvases were added.
  std::multimap<int, const Canvas*> byOrder;
  for (const Canvas* canvas : _canvases) byOrder.emplace(canvas->SortOrder(), canvas);

  std::vector<ShownGraphic> shown;
  Collector collector(purpose, shown);
  for (const auto& [order, canvas] : byOrder) collector.AddCanvas(*canvas);
  return shown;
}

void UiSystem::Draw(DrawList& list) {
  FitCanvases();
  for (const ShownGraphic& shown : Collect(Purpose::Drawing)) {
    if (!IsClippedAway(shown)) shown.graphic->Draw(list, ContextOf(shown));
  }
}

void UiSystem::TakeInput() {
  FitCanvases();
  _pointer.Route(GetInput());
}

void UiSystem::FitCanvases() {
  for (Canvas* canvas : _canvases) canvas->FitScreen();
}

}  // namespace Engine
