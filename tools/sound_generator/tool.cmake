set(uses "") # it needs nothing of the game, so the sounds are made again only when the generator changes

# The theme is written last, and stands for all the files.
add_custom_command(
  OUTPUT ${VANTOLY_GENERATED_DIR}/sounds/park_theme.wav
  COMMAND sound_generator ${VANTOLY_GENERATED_DIR}/sounds
  DEPENDS sound_generator
  COMMENT "Synthesising the music and the sound effects")
add_custom_target(sounds ALL DEPENDS ${VANTOLY_GENERATED_DIR}/sounds/park_theme.wav)
add_dependencies(engine sounds)
