#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "engine/data/json_fields.h"
#include "engine/ui/ui_rect.h"
#include "framework/prelude.h"

namespace Tarnic::UI {

/// Margins from the screen's edges, in whole pixels.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  bool operator==(const RectOffset&) const = default;
  JSON_FIELDS(left, right, top, bottom)
};

/// How closely a container follows its safe area.
struct SafeAreaFit {
  /// Conform to screen safe area on X-axis (default true, disable to ignore).
  bool conformX = true;
  /// Conform to screen safe area on Y-axis (default true, disable to ignore).
  bool conformY = true;
  /// The smallest margin kept on each side.
  RectOffset minimumOffset;

  /// Also reads the offset under its older, misspelt name; the current name wins.
  void ListFields(FieldList& fields) {
    fields.Add("_conformX", conformX).Add("_conformY", conformY);
    fields.Add("_mininumOffset", minimumOffset).Add("_minimumOffset", minimumOffset);
  }
};

/// Which properties of a rect a component has taken charge of.
struct DrivenProperties {
  bool anchors = false;
  bool size = false;
  bool pivot = false;

  bool operator==(const DrivenProperties&) const = default;
};

/// Keeps its rect, whose parent covers the screen, inside a safe area by setting its anchors.
/// Build one with `AddSafeAreaContainer`.
class ASafeAreaContainer : public UiComponent {
 public:
  struct Anchors {
    Vec2 anchorMin;
    Vec2 anchorMax;
  };

  /// The margins of the rectangle that was applied last.
  [[nodiscard]] RectOffset GetSafeAreaOffset() const;
  /// Answers whether there is a root canvas.
  bool GetTargetAndRootCanvas();
  [[nodiscard]] const DrivenProperties& LayoutTracker() const { return _layoutTracker; }

  /// The last step of building one: its object takes the container's name.
  void OnEditorValidate() { Object().SetName(GetContainerName()); }

  /// A change shows in the next frame.
  SafeAreaFit fit;

 protected:
  /// Runs whenever it is enabled.
  virtual void UpdateLayoutTracker() = 0;
  /// In screen pixels, from the bottom left. Asked every frame.
  [[nodiscard]] virtual Rect GetSafeArea() = 0;
  [[nodiscard]] virtual std::string GetContainerName() const = 0;
  /// An override calls this one first.
  virtual void OnCreated() { GetTargetAndRootCanvas(); }

  /// What a usual `UpdateLayoutTracker` comes to.
  void DriveAnchorsSizeAndPivot() { _layoutTracker = {.anchors = true, .size = true, .pivot = true}; }

 private:
  /// All that the anchors depend on. The screen's size also tells its orientation.
  struct Conditions {
    Rect safeArea;
    Vec2 screenSize;
    bool conformX;
    bool conformY;
    Vec2 canvasSize;
    Vec3 canvasLocalScale;
    Vec3 canvasLocalPosition;

    [[nodiscard]] bool Matches(const Conditions& other) const;
  };

  void OnCreate() final { OnCreated(); }
  void OnEnable() final { UpdateLayoutTracker(); }
  void OnDisable() final { _layoutTracker = {}; }
  void Update() final;

  [[nodiscard]] Rect ApplyMinimumOffset(const Rect& area, Vec2 screenSize) const;
  [[nodiscard]] Rect ApplyConform(Rect area, Vec2 screenSize) const;
  void ApplySafeArea(const Conditions& conditions);

  Ref<UiRect> _rootCanvasRect;
  std::optional<Conditions> _last;
  DrivenProperties _layoutTracker;
};

/// Follows the safe area that the device reports.
class SimpleSafeAreaContainer final : public ASafeAreaContainer {
 private:
  void UpdateLayoutTracker() override { DriveAnchorsSizeAndPivot(); }
  [[nodiscard]] Rect GetSafeArea() override;
  [[nodiscard]] std::string GetContainerName() const override { return "SimpleSafeAreaContainer"; }
};

/// Adds a child that holds a container and fills `parent`, which is at or under a canvas.
template <std::derived_from<ASafeAreaContainer> Container = SimpleSafeAreaContainer>
Container& AddSafeAreaContainer(SceneObject& parent, const SafeAreaFit& fit = {}) {
  UiRect& rect = UiRect::Create({}, parent);
  rect.Stretch();
  Container& container = rect.Object().Add<Container>();
  container.fit = fit;
  container.OnEditorValidate();
  return container;
}

}  // namespace Tarnic::UI
