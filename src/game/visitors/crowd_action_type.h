#pragma once

namespace Vantoly {

/// The stages of a visit.
enum class CrowdActionType {
  EXIT_BUS,
  GOTO_ENTRY,
  GOTO_LANE,
  IN_LANE,
  GOTO_HALL,
  GOTO_ENCLOS,
  WATCH_ENCLOS,
  GOTO_SHOP,
  WAIT_IN_SHOP,
  GOTO_EXIT,
  GOTO_END_MAP,
  NOTHING,  ///< parked in the pool, or waiting for a lane to have room
};

}  // namespace Vantoly
