# Where `cmake --install` puts Orbelune, and the Debian package CPack makes of
# it (scripts/package). Everything installed comes from data/ and pictures/.
include(GNUInstallDirs)
# Installing and packaging need only the program and its data, not the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# Names by which the desktop knows the program; a distributor may change them.
set(ORBELUNE_APPSTREAM_ID "io.github.orbelune.Orbelune" CACHE STRING "AppStream component id")
set(ORBELUNE_HOMEPAGE "https://github.com/orbelune/orbelune" CACHE STRING "Orbelune's home page")
set(ORBELUNE_SCREENSHOTS_URL "https://raw.githubusercontent.com/orbelune/orbelune/main/docs"
    CACHE STRING "Where the screenshots of docs/ are published")
set(ORBELUNE_MAINTAINER "Orbelune <orbelune@users.noreply.github.com>" CACHE STRING "Package maintainer")
set(ORBELUNE_RELEASE_DATE "2026-12-13" CACHE STRING "Date of this version, YYYY-MM-DD")

set(ORBELUNE_DATA ${PROJECT_BINARY_DIR}/data)
set(ORBELUNE_METAINFO ${ORBELUNE_DATA}/${ORBELUNE_APPSTREAM_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/data/orbelune.metainfo.xml.in ${ORBELUNE_METAINFO} @ONLY)
execute_process(COMMAND date -u -R -d "${ORBELUNE_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE ORBELUNE_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${PROJECT_SOURCE_DIR}/data/changelog.in ${ORBELUNE_DATA}/changelog @ONLY)

# Debian wants the manual pages and the changelog compressed, reproducibly.
foreach(source ${PROJECT_SOURCE_DIR}/data/orbelune.1 ${PROJECT_SOURCE_DIR}/data/orbelune.en.1
               ${ORBELUNE_DATA}/changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${ORBELUNE_DATA}/${name}.gz
                     COMMAND gzip -9 -n -c ${source} > ${ORBELUNE_DATA}/${name}.gz
                     DEPENDS ${source} VERBATIM)
  list(APPEND ORBELUNE_COMPRESSED ${ORBELUNE_DATA}/${name}.gz)
endforeach()
add_custom_target(orbelune_data ALL DEPENDS ${ORBELUNE_COMPRESSED})

# The lessons that come with the program, made by the program at every
# build: the evening sky is that of the day the package is built. The French
# ones in lecons/, the English ones (made from the English catalogue) in lessons/.
set(ORBELUNE_LESSONS ${ORBELUNE_DATA}/lecons)
set(ORBELUNE_LESSONS_EN ${ORBELUNE_DATA}/lessons)
add_custom_target(orbelune_shipped_lessons ALL
                  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ORBELUNE_LESSONS} ${ORBELUNE_LESSONS_EN}
                  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:orbelune_lecons>
                          ${ORBELUNE_LESSONS}
                  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:orbelune_lecons>
                          ${ORBELUNE_LESSONS_EN} en
                  VERBATIM)
add_dependencies(orbelune_shipped_lessons orbelune_lrelease)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS orbelune RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/orbelune.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORBELUNE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES pictures/icon${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME orbelune.png)
endforeach()
install(FILES ${ORBELUNE_DATA}/orbelune.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The English page, which `man` shows where the user's language is English.
install(FILES ${ORBELUNE_DATA}/orbelune.en.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/en/man1 RENAME orbelune.1.gz)
install(FILES data/copyright ${ORBELUNE_DATA}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orbelune)
# The lessons: their type for the desktop (a double click opens them), their
# icon, and the three that come with the program.
install(FILES data/orbelune-lecon.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME orbelune.xml)
foreach(size 16 32 48 64 128 256)
  install(FILES pictures/lecon${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes
          RENAME application-x-orbelune-lecon.png)
endforeach()
install(FILES ${ORBELUNE_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/orbelune/translations)
install(DIRECTORY ${ORBELUNE_LESSONS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/orbelune/lecons
        FILES_MATCHING PATTERN "*.orbelune")
install(DIRECTORY ${ORBELUNE_LESSONS_EN}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/orbelune/lessons
        FILES_MATCHING PATTERN "*.orbelune")

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbelune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ORBELUNE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "planétaire pour la classe : le système solaire vu d'au-dessus")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Orbelune montre, sur une scène noire qui occupe tout l'écran, le Soleil et
les planètes vus d'au-dessus du plan de leurs orbites, dans des modes choisis
dans un menu, parmi lesquels Révolutions, Visibilité, Positions particulières
et Zodiaque. Il parle
français, ou anglais pour qui le choisit.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORBELUNE_HOMEPAGE})
# The Qt libraries (whose libqt6gui6 carries the X11 platform plugin) come
# from the executable's own links; the fonts the stage maps its faces to are
# named here, and the toolkit's French texts for its standard dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-comic-neue, qt6-translations-l10n")
# xdg-open in a session with no desktop named (a window manager alone) asks
# `mimetype` of libfile-mimeinfo-perl for a file's type, else `file`, which
# takes a lesson for JSON: a double click on a lesson then opens no Orbelune.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, xdg-utils, libfile-mimeinfo-perl")
include(CPack)
