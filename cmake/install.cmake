# `cmake --install` gives a game that runs from its prefix, wherever that is moved to.
set(data share/tobbin-run)

install(TARGETS tobbin-run RUNTIME DESTINATION bin)
install(DIRECTORY assets ${TOBBIN_GENERATED_ASSETS} DESTINATION ${data})
install(FILES cmake/tobbin-run.desktop DESTINATION share/applications)
install(FILES assets/icons/mascot.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tobbin-run.svg)
install(FILES /usr/share/doc/fonts-league-spartan/copyright DESTINATION ${data}/licences RENAME font.txt OPTIONAL)
