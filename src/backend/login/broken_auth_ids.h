#pragma once

#include <array>
#include <string_view>

namespace Tarnic::TarnicLogin {

/// Auth ids that many devices share, so that their players would share one account.
inline constexpr auto BrokenAuthIds = std::to_array<std::string_view>({
    "5540a49eb62528aba2a4f8adabecd0ff",
    "41ab5c410d6a4bdab27b6dfb44a85c82",
    "64e5bfaa64e1590b27af14c61bb70805",
    "FE0C692A-8BFF-4CF8-9826-8E293CE31FD8",
    "fc1aceeb0d384c888e34516799346309",
    "b6b724bef21a42e0b0216ff2765a39d1",
    "548232204f4a4c81a3c101d91ef649d9",
    "D31E157F-6A1C-4B4B-B13A-0823215776A7",
    "a61102796fbb465599d185e1bc2675bc",
    "c390da739fe9493b96eba39041453f63",
    "4d0b4b8d410341568c6e5480282cfe0c",
    "93ae328505384d25ae398e2f1658a6e0",
    "f7e361d352054e39a73bc944579fdd1d",
    "1ebbe89f62db41a1b9589e10d4a34f17",
});

}  // namespace Tarnic::TarnicLogin
