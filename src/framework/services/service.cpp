/*
 * Defines the shared responses that services return, each a status with optional details.
 */
#include "framework/services/service.h"

namespace Tarnic::ServicesManagerNS {

using Response = ServiceInitializationResponse;

// These objects are built during static initialization, so static initializers in other source
// files cannot count on them being ready.
const Response Response::NotStarted{ServiceStatus::NOT_STARTED, std::nullopt};
const Response Response::Success{ServiceStatus::SUCCESS, std::nullopt};
const Response Response::Failure{ServiceStatus::FAILURE, std::nullopt};
// Shares its text with `SuccessTimeout`, so only the status tells the two apart.
const Response Response::Timeout{ServiceStatus::FAILURE, "Timeout"};
const Response Response::SuccessTimeout{ServiceStatus::SUCCESS, "Timeout"};

ServiceInitializationResponse::ServiceInitializationResponse(ServiceStatus status, std::optional<std::string> details)
    : _status(status), _details(std::move(details)) {}

}  // namespace Tarnic::ServicesManagerNS
