#pragma once

#include <span>

#include "game/economy/idle_feature.h"

namespace Vantoly {

/// Has the price of a level that was just bought taken from the player's money.
void ChargeFor(const Money& price);

/// Animals and lanes are bought in order. Where a damaged save has a locked one before a bought one, this gives the
/// locked one its first level, so that nothing is lost and the bought ones are again the first.
void CloseGapsInSave(std::span<IdleFeature> features);

}  // namespace Vantoly
