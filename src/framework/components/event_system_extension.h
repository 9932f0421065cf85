#pragma once

namespace Vantoly::EventSystemExtension {

/// Whether the pointer is over a button, or an image that takes touches. The park ignores such taps.
[[nodiscard]] bool IsTouchOverUIObject();

}  // namespace Vantoly::EventSystemExtension

namespace Tarnic::Tools::Extensions::EventSystemExtensions {

/// Whether the pointer is over a button; images do not count.
[[nodiscard]] bool IsTouchOverUIObject();

}  // namespace Tarnic::Tools::Extensions::EventSystemExtensions
