# How Navilot installs as a desktop program: `cmake --install` puts the installer in bin/,
# its menu entry, icon and software-centre metadata where the desktop looks for them,
# and the README; the medium's own rules are in medium.cmake. Everything goes below the
# prefix. `cpack -G DEB` makes a Debian package of the same tree.

set(navilot_app_id de.navilot.Navilot)
# The documentation folder carries the package's name, which is lower case.
if(CMAKE_INSTALL_DOCDIR STREQUAL "${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME}")
  set(CMAKE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/navilot)
endif()

install(TARGETS navilot-install RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${navilot_app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/navilot.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${navilot_app_id}.svg)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${navilot_app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog, compressed as Debian wants them (best, without a
# time stamp, so that the same sources make the same package).
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog navilot_changelog_head LIMIT_COUNT 1)
if(NOT navilot_changelog_head MATCHES "^navilot \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with no entry for version ${PROJECT_VERSION}")
endif()
set(navilot_packaging_dir ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/navilot-install.1.in ${navilot_packaging_dir}/navilot-install.1 @ONLY)
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(navilot_packed_docs "")
foreach(doc IN ITEMS ${navilot_packaging_dir}/navilot-install.1 ${CMAKE_SOURCE_DIR}/packaging/changelog)
  get_filename_component(name ${doc} NAME)
  add_custom_command(OUTPUT ${navilot_packaging_dir}/${name}.gz
    COMMAND ${GZIP_EXECUTABLE} -9 -n -c ${doc} > ${navilot_packaging_dir}/${name}.gz
    DEPENDS ${doc})
  list(APPEND navilot_packed_docs ${navilot_packaging_dir}/${name}.gz)
endforeach()
add_custom_target(navilot_packed_docs ALL DEPENDS ${navilot_packed_docs})
install(FILES ${navilot_packaging_dir}/navilot-install.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/packaging/copyright ${navilot_packaging_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# What lintian is told of the medium goes into the package alone.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME navilot COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME navilot)
set(CPACK_PACKAGE_VENDOR "Navilot-Entwickler")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "offline search in a directory of online-service providers")
set(CPACK_PACKAGE_INSTALL_DIRECTORY navilot)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# One package of every component, the overrides' included.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Navilot-Entwickler <navilot@navilot.de>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Navilot searches a directory of more than 1200 online-service providers of
America Online without going online: by initial letter, name, keyword,
category, region, information text or favourite profile, and writes
favourites into the speed-dial list of the AOL client.
.
The package holds the distribution medium and its installer (in the menu:
Navilot installieren), which copies Navilot onto drive C and adds it to
the menu. The program is in German.")
# The dependencies are worked out from the shared libraries of both programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries the programs load while they run: the printing system's, when NAVILOT first
# prints, and Qt's SVG plugins, which draw the windows' pictures.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
