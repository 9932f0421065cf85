/*
 * Ready-made waits for routines to `co_await`, named after their length, with an underscore for
 * the decimal point.
 */
#pragma once

#include "engine/core/waits.h"

/// The delays that the park's routines share.
namespace Vantoly::StaticWaitForSeconds {

inline constexpr Engine::Wait wfs0_01 = Engine::GameSeconds(0.01);
inline constexpr Engine::Wait wfs0_15 = Engine::GameSeconds(0.15);
inline constexpr Engine::Wait wfs0_3 = Engine::GameSeconds(0.3);
inline constexpr Engine::Wait wfs0_5 = Engine::GameSeconds(0.5);
inline constexpr Engine::Wait wfs1 = Engine::GameSeconds(1);
inline constexpr Engine::Wait wfs1_5 = Engine::GameSeconds(1.5);
inline constexpr Engine::Wait wfs2 = Engine::GameSeconds(2);
// Counts real seconds, unlike the others, so it does not depend on how game time runs.
inline constexpr Engine::Wait wfs2_unscaled = Engine::RealSeconds(2);

}  // namespace Vantoly::StaticWaitForSeconds
