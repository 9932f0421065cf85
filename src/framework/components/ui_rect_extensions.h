#pragma once

#include <array>

#include "engine/ui/ui_rect.h"
#include "framework/prelude.h"

namespace Tarnic::Extensions {

/// A rect's place on the screen, in pixels.
namespace UiRectExtensions {

/// Bottom left, top left, top right, bottom right.
[[nodiscard]] inline std::array<Vec2, 4> GetCorners(const UiRect& rect) { return rect.WorldCorners(); }
[[nodiscard]] inline float MinX(const UiRect& rect) { return GetCorners(rect)[0].x; }
[[nodiscard]] inline float MinY(const UiRect& rect) { return GetCorners(rect)[0].y; }
[[nodiscard]] inline float MaxX(const UiRect& rect) { return GetCorners(rect)[2].x; }
[[nodiscard]] inline float MaxY(const UiRect& rect) { return GetCorners(rect)[1].y; }

}  // namespace UiRectExtensions

namespace KelvoUiRectExtensions {

// Each sets one edge's distance inward from its anchor.
inline void SetLeft(UiRect& rect, float left) { rect.SetOffsetMin({left, rect.OffsetMin().y}); }
inline void SetBottom(UiRect& rect, float bottom) { rect.SetOffsetMin({rect.OffsetMin().x, bottom}); }
inline void SetRight(UiRect& rect, float right) { rect.SetOffsetMax({-right, rect.OffsetMax().y}); }
inline void SetTop(UiRect& rect, float top) { rect.SetOffsetMax({rect.OffsetMax().x, -top}); }

/// How many of its corners are on the screen; 0 for a missing rect.
[[nodiscard]] int CountCornersVisibleFrom(const UiRect* rect);
[[nodiscard]] inline bool IsVisibleFrom(const UiRect* rect) { return CountCornersVisibleFrom(rect) > 0; }
[[nodiscard]] inline bool IsFullyVisibleFrom(const UiRect* rect) { return CountCornersVisibleFrom(rect) == 4; }
// The UI lies in screen space, so every camera sees the same.
[[nodiscard]] inline bool IsVisible(const UiRect* rect) { return IsVisibleFrom(rect); }
[[nodiscard]] inline bool IsFullyVisible(const UiRect* rect) { return IsFullyVisibleFrom(rect); }

}  // namespace KelvoUiRectExtensions
}  // namespace Tarnic::Extensions

namespace Vantoly {
namespace KelvoRectTrasformExtensions = Tarnic::Extensions::KelvoUiRectExtensions;
}
