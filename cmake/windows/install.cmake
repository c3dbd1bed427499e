# The Windows program's folder, as `cmake --install` lays it out (scripts/windows
# adds the toolkit's libraries and makes the installer and the portable folder
# of it): everything beside orbelune.exe, so that the folder runs from anywhere,
# a USB key included.
#   orbelune.exe, qt.conf
#   translations/   the English catalogue and the toolkit's French
#   lecons/ lessons/ the lessons that come with the program, French and English
#   fonts/          the faces the stage draws with, which Windows does not have
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
install(TARGETS orbelune RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/data/windows/qt.conf ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
install(FILES ${ORBELUNE_QM_FILES} DESTINATION translations)
install(FILES /usr/share/qt6/translations/qtbase_fr.qm DESTINATION translations OPTIONAL)
install(DIRECTORY ${ORBELUNE_HOST_BUILD}/data/lecons/ DESTINATION lecons FILES_MATCHING PATTERN "*.orbelune")
install(DIRECTORY ${ORBELUNE_HOST_BUILD}/data/lessons/ DESTINATION lessons FILES_MATCHING PATTERN "*.orbelune")
# Liberation and Comic Neue, from Debian's font packages (SIL Open Font
# License), with their licences
install(FILES /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
              /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
              /usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf
              /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
        DESTINATION fonts)
install(FILES /usr/share/doc/fonts-liberation/copyright DESTINATION fonts RENAME Liberation-licence.txt)
install(FILES /usr/share/doc/fonts-comic-neue/copyright DESTINATION fonts RENAME ComicNeue-licence.txt)
