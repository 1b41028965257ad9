# The program finds its assets at ../share/pimbolo, so the installed tree can be moved as a whole.
install(TARGETS pimbolo DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/pimbolo PATTERN sounds EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked/ DESTINATION share/pimbolo FILES_MATCHING PATTERN *.ogg PATTERN *.list)
install(FILES packaging/pimbolo.desktop DESTINATION share/applications)
install(FILES packaging/pimbolo.svg DESTINATION share/icons/hicolor/scalable/apps)
