#pragma once

#include <span>
#include <string_view>

#include "engine/ui/visuals/label.h"
#include "framework/prelude.h"

namespace Tarnic::GDPR {

/// Gives the label the key's translation; without one it keeps its text.
void Localize(Label& label, std::string_view key);
/// Gives the labels the font of the device's language, where that has one of its own.
void UseLanguageFont(std::span<const Ref<Label>> labels);

}  // namespace Tarnic::GDPR
