#pragma once

#include <optional>

#include "framework/expose/exposed_representations.h"

// The arguments edited in parameter rows. They outlive the rows, until the program ends.

namespace Tarnic::InGame::Editor {

void SaveMethodParameters(const ExposedParameterRepresentation& parameter);
/// What was last saved for the same argument, if anything.
[[nodiscard]] std::optional<Value> HasPreviousValue(const ExposedParameterRepresentation& parameter);

}  // namespace Tarnic::InGame::Editor
