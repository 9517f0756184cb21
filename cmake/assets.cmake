# Assets that the build makes or copies go to "generated" beside the programs; the rest are read from assets/.
set(TOBBIN_GENERATED_ASSETS ${CMAKE_BINARY_DIR}/generated)

find_file(TOBBIN_FONT LeagueSpartan-Bold.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
configure_file(${TOBBIN_FONT} ${TOBBIN_GENERATED_ASSETS}/fonts/game.otf COPYONLY)
find_file(TOBBIN_GUI_FONT LeagueSpartan-Regular.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
configure_file(${TOBBIN_GUI_FONT} ${TOBBIN_GENERATED_ASSETS}/fonts/gui.otf COPYONLY)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
