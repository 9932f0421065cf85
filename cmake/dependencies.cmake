# Every library comes from the system; scripts/packages.txt lists the Debian packages.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED sdl2 SDL2_ttf SDL2_image glesv2 openal gmpxx sqlite3 libcurl libcrypto libxcrypt)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# Recast and Detour ship no CMake or pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)

add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${ENGINE_LIBRARIES_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE ${ENGINE_LIBRARIES_LINK_LIBRARIES} ${RECAST_LIBRARY} ${DETOUR_LIBRARY}
                                                 nlohmann_json::nlohmann_json)
