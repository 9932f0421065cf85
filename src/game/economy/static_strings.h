#pragma once

/// The names that the park's controllers share.
namespace Vantoly::StaticStrings {

// Categories of the designer asset.
constexpr const char* CategoryAnimals = "animals";
constexpr const char* CategoryBuses = "buses";
constexpr const char* CategoryLanes = "lanes";
constexpr const char* CategoryAscends = "ascends";

// Events on the bus. The first three carry `Money`, the last an `EntryLane`.
constexpr const char* MoneyChange = "moneyChange";
constexpr const char* TicketCostChange = "ticketCostChange";
constexpr const char* Upgrade = "Upgrade";
constexpr const char* UpdateFillAmountEntries = "updateFillAmountEntries";

// Keys of the local store.
constexpr const char* PallierSaves = "PallierSaves";
constexpr const char* CurrentAscend = "currentAscend";

// Animator triggers and states.
constexpr const char* ChangePallier = "ChangePallier";
constexpr const char* BusArriving = "BusArriving";
constexpr const char* BusStandBy = "BusStandBy";
constexpr const char* BusLeaving = "BusLeaving";

}  // namespace Vantoly::StaticStrings
