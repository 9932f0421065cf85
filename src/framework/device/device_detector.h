#pragma once

namespace Tarnic::Utils {

/// Tells a phone from a tablet by the screen's physical size.
namespace DeviceDetector {

enum class DEVICE_TYPE { UNKNOWN, PHONE, TABLET, EDITOR };

[[nodiscard]] DEVICE_TYPE Measure(int widthPixels, int heightPixels, float dpi);

/// Measured at the first call; a later rotation or resize does not change it.
[[nodiscard]] DEVICE_TYPE GetDeviceType();
[[nodiscard]] inline DEVICE_TYPE GetAndroidDeviceType() { return GetDeviceType(); }
[[nodiscard]] inline DEVICE_TYPE GetDeviceTypeWithoutEditor() { return GetDeviceType(); }

}  // namespace DeviceDetector

namespace DeviceNotchChecker {

/// The safe area accounts for a notch, so none is ever reported.
[[nodiscard]] constexpr bool HasNotch() { return false; }

}  // namespace DeviceNotchChecker
}  // namespace Tarnic::Utils
