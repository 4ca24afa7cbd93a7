# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installation like any Linux program (`cmake --install`, and the Debian
# package of cmake/OrtolanPackage.cmake): the programs in bin/, the engine
# with its header, pkg-config file and CMake package for other programs, the
# data files and the help books (German in share/ortolan/help/, English in
# share/ortolan/help/en/), and the desktop entry,
# AppStream metadata, icons and manual pages where the desktop finds them.
# The folders are those of GNUInstallDirs. Every rule belongs to one of the
# three packages: libkosmolib1 (the shared engine), libkosmolib-dev (what a
# program built against the engine needs) and ortolan (everything else).

set(ORTOLAN_APP_ID org.ortolan.Ortolan)
set(ORTOLAN_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/ortolan)
set(ORTOLAN_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME ortolan)

# The program counts as installed when this folder, seen from its own
# folder, exists (app/ProgramPaths.h); relative, so an installed tree can be
# moved to another prefix as a whole.
file(RELATIVE_PATH ortolan_installed_data ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/ortolan)
target_compile_definitions(ortolanapp PRIVATE ORTOLAN_INSTALLED_DATA="${ortolan_installed_data}"
  ORTOLAN_APP_ID="${ORTOLAN_APP_ID}")
target_compile_definitions(kosmo PRIVATE ORTOLAN_INSTALLED_DATA="${ortolan_installed_data}")
# kosmo's helper for sat-update (the one part of kosmo with the network
# libraries) lives in the program's helper folder, found from kosmo's own.
set(ortolan_helper_dir ${CMAKE_INSTALL_LIBEXECDIR}/ortolan)
file(RELATIVE_PATH ortolan_installed_fetch ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/ortolan/kosmo-fetch)
target_compile_definitions(kosmo PRIVATE ORTOLAN_INSTALLED_FETCH="${ortolan_installed_fetch}")

# Outside the system's library folders the programs find the engine through
# a run path relative to themselves; in them (the Debian package) they need none.
if(NOT CMAKE_INSTALL_FULL_LIBDIR IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
  file(RELATIVE_PATH ortolan_lib_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  set_target_properties(ortolanx kosmo PROPERTIES INSTALL_RPATH "$ORIGIN/${ortolan_lib_from_bin}")
  file(RELATIVE_PATH ortolan_lib_from_helper ${CMAKE_INSTALL_FULL_LIBEXECDIR}/ortolan ${CMAKE_INSTALL_FULL_LIBDIR})
  set_target_properties(kosmo-fetch PROPERTIES INSTALL_RPATH "$ORIGIN/${ortolan_lib_from_helper}")
endif()

install(TARGETS ortolanx kosmo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS kosmo-fetch RUNTIME DESTINATION ${ortolan_helper_dir})

# The engine for other programs: libkosmolib.so.1 with the link for
# developers, its header, kosmolib.pc and the CMake package kosmolib
# (imported target kosmolib::kosmolib).
install(TARGETS kosmolib EXPORT kosmolibTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT libkosmolib1 NAMELINK_COMPONENT libkosmolib-dev)
install(FILES ${CMAKE_SOURCE_DIR}/engine/include/kosmolib.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  COMPONENT libkosmolib-dev)

set(kosmolib_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/kosmolib)
install(EXPORT kosmolibTargets NAMESPACE kosmolib:: DESTINATION ${kosmolib_cmake_dir}
  COMPONENT libkosmolib-dev)
include(CMakePackageConfigHelpers)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/kosmolibConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${ORTOLAN_PACKAGING_DIR}/kosmolibConfig.cmake ${CMAKE_BINARY_DIR}/kosmolibConfigVersion.cmake
  DESTINATION ${kosmolib_cmake_dir} COMPONENT libkosmolib-dev)

# kosmolib.pc names the prefix of the install itself, which `cmake --install
# --prefix` may change after configuring: it is written at install time.
foreach(kind LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${kind}}")
    set(kosmolib_pc_${kind} "${CMAKE_INSTALL_${kind}}")
  else()
    set(kosmolib_pc_${kind} "\${prefix}/${CMAKE_INSTALL_${kind}}")
  endif()
endforeach()
install(CODE "
  set(KOSMOLIB_PC_LIBDIR [[${kosmolib_pc_LIBDIR}]])
  set(KOSMOLIB_PC_INCLUDEDIR [[${kosmolib_pc_INCLUDEDIR}]])
  set(KOSMOLIB_VERSION ${PROJECT_VERSION})
  configure_file([[${ORTOLAN_PACKAGING_DIR}/kosmolib.pc.in]] [[${CMAKE_BINARY_DIR}/kosmolib.pc]] @ONLY)"
  COMPONENT libkosmolib-dev)
install(FILES ${CMAKE_BINARY_DIR}/kosmolib.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT libkosmolib-dev)

# What the program reads: the data files and the help books, the German one
# in help/ and the English one in help/en/ (the folder is copied with its
# subfolder).
foreach(name WORLD.BMP STAEDTE.DAT SATELLIT.DAT wmm2025.wmm wmm2025.wmm.cof STERNE.DAT)
  if(EXISTS ${CMAKE_SOURCE_DIR}/data/${name})
    install(FILES ${CMAKE_SOURCE_DIR}/data/${name} DESTINATION ${ORTOLAN_INSTALL_DATADIR})
  endif()
endforeach()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/help/ DESTINATION ${ORTOLAN_INSTALL_DATADIR}/help)

# The desktop: menu entry, AppStream metadata, the program's icon at the
# usual sizes (drawn with the window icon by resources/shell/make_shell_resources.py).
install(FILES ${ORTOLAN_PACKAGING_DIR}/${ORTOLAN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${ORTOLAN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The screenshots of the program in both languages (scripts/make-screenshots.sh
# makes them) beside its data. AppStream names a screenshot by its web
# address only: the metadata lists them when ORTOLAN_SCREENSHOT_URL names the
# web folder they are published in, and leaves them out without one.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/screenshots/ DESTINATION ${ORTOLAN_INSTALL_DATADIR}/screenshots
  FILES_MATCHING PATTERN "*.png")
set(ORTOLAN_SCREENSHOT_URL "" CACHE STRING
  "Web folder of resources/screenshots/ for the AppStream metadata (empty: no screenshots listed)")
set(ortolan_metainfo_source ${ORTOLAN_PACKAGING_DIR}/${ORTOLAN_APP_ID}.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ortolan_metainfo_source})
file(READ ${ortolan_metainfo_source} ortolan_metainfo)
if(ORTOLAN_SCREENSHOT_URL)
  string(REPLACE "@ORTOLAN_SCREENSHOT_URL@" "${ORTOLAN_SCREENSHOT_URL}" ortolan_metainfo "${ortolan_metainfo}")
else()
  string(REGEX REPLACE "  <screenshots>.*</screenshots>\n" "" ortolan_metainfo "${ortolan_metainfo}")
endif()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${ORTOLAN_APP_ID}.metainfo.xml CONTENT "${ortolan_metainfo}" @ONLY)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/shell/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Manual pages, compressed as the system keeps them: the English ones in
# man1, the German ones (from packaging/de) in de/man1. The program's page
# names the folders of this install prefix.
set(ORTOLAN_FULL_DATADIR ${CMAKE_INSTALL_FULL_DATADIR}/ortolan)
set(ortolan_man_pages)
foreach(language en de)
  if(language STREQUAL "en")
    set(pages_source ${ORTOLAN_PACKAGING_DIR})
    set(pages_build ${CMAKE_BINARY_DIR}/man)
    set(pages_destination ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    set(pages_source ${ORTOLAN_PACKAGING_DIR}/${language})
    set(pages_build ${CMAKE_BINARY_DIR}/man/${language})
    set(pages_destination ${CMAKE_INSTALL_MANDIR}/${language}/man1)
  endif()
  configure_file(${pages_source}/ortolanx.1.in ${pages_build}/ortolanx.1 @ONLY)
  configure_file(${pages_source}/kosmo.1 ${pages_build}/kosmo.1 COPYONLY)
  set(language_pages)
  foreach(page ortolanx.1 kosmo.1)
    set(compressed ${pages_build}/${page}.gz)
    add_custom_command(OUTPUT ${compressed}
      COMMAND gzip -9 -n -c ${pages_build}/${page} > ${compressed}
      DEPENDS ${pages_build}/${page}
      VERBATIM)
    list(APPEND language_pages ${compressed})
  endforeach()
  install(FILES ${language_pages} DESTINATION ${pages_destination})
  list(APPEND ortolan_man_pages ${language_pages})
endforeach()
add_custom_target(ortolan_man_pages ALL DEPENDS ${ortolan_man_pages})

# Tab completion of kosmo's commands and options, where bash-completion
# loads it when kosmo is first completed.
install(FILES ${ORTOLAN_PACKAGING_DIR}/kosmo.bash-completion
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME kosmo)

# Copyright and change notes, where Debian keeps them for every package:
# one copyright file for the whole source names every licence (the source
# package's debian/copyright is the same file).
set(ortolan_changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${ortolan_changelog}
  COMMAND gzip -9 -n -c ${ORTOLAN_PACKAGING_DIR}/changelog > ${ortolan_changelog}
  DEPENDS ${ORTOLAN_PACKAGING_DIR}/changelog
  VERBATIM)
add_custom_target(ortolan_changelog ALL DEPENDS ${ortolan_changelog})
foreach(package ortolan libkosmolib1 libkosmolib-dev)
  install(FILES ${ORTOLAN_PACKAGING_DIR}/copyright ${ortolan_changelog}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${package})
endforeach()

# The check of the install (packaging/tests): the programs it starts are
# built without the sanitizers, which a plain C program cannot link with.
if(BUILD_TESTING AND NOT ORTOLAN_SANITIZE)
  add_subdirectory(${ORTOLAN_PACKAGING_DIR}/tests ${CMAKE_BINARY_DIR}/packaging/tests)
endif()
