#pragma once

#include <chrono>
#include <cstdint>

/// The clocks of the running runtime.
namespace Engine::Time {

/// Game seconds at the start of this frame: they follow the time scale and stand still in the background.
[[nodiscard]] double Game();
/// The game seconds that this frame covers; during a physics step, that step.
[[nodiscard]] float Delta();
/// The seconds that this frame covers whatever the time scale; during a physics step, that step.
[[nodiscard]] float UnscaledDelta();
/// Real seconds since start-up, also counted in the background. Any thread.
[[nodiscard]] double Real();
/// The device's calendar clock, which its user can change. Any thread.
[[nodiscard]] std::chrono::system_clock::time_point Wall();
[[nodiscard]] int64_t FrameCount();

[[nodiscard]] float Scale();
void SetScale(float scale);

/// Game seconds between physics steps; 0 runs none.
[[nodiscard]] float PhysicsStep();
void SetPhysicsStep(float seconds);

/// Frames a second; 0 or less leaves the pace to the platform.
[[nodiscard]] int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Engine::Time
