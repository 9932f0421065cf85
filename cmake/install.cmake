# The game for players. It finds its assets relative to itself, so the installed tree can be moved.
install(TARGETS vantoly DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${VANTOLY_GENERATED_DIR} DESTINATION share/vantoly)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/vantoly.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/window_icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME vantoly.svg)
