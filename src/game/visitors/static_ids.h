#pragma once

namespace Vantoly {

namespace StaticAnimatorId {

inline constexpr const char* Walking = "Walking";

}  // namespace StaticAnimatorId

namespace StaticLayers {

/// The scene layer of what visitors walk on.
inline constexpr int Ground = 8;
inline constexpr int GroundMask = 1 << Ground;

}  // namespace StaticLayers
}  // namespace Vantoly
