# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The three packages as binary packages alone, made from the install
# components of cmake/OrtolanInstall.cmake by `cpack -G DEB` (the test
# packaging_install checks them; the packages for Debian come from the
# source package in debian/, built by scripts/make-deb.sh, whose control
# file has the same descriptions), one package a component:
#
#   libkosmolib1     the shared engine libkosmolib.so.1, with a symbols file
#                    (debian/libkosmolib1.symbols, the source package's) so that a program
#                    built against it depends on the version that has every
#                    export it uses, and the ldconfig trigger (its maintainer
#                    scripts replace CPack's, which would call ldconfig);
#   libkosmolib-dev  header, libkosmolib.so link, pkg-config file, CMake package;
#   ortolan          the programs, data files, help book, desktop entry,
#                    metadata, icons, manual pages and the kosmo completion.
#
# Their dependencies on the system's libraries come from the binaries
# (dpkg-shlibdeps); the two that use the engine depend on the libkosmolib1 of
# the same build.

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL libkosmolib1 libkosmolib-dev ortolan)
set(CPACK_PACKAGE_NAME ortolan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Ortolan developers")
set(CPACK_PACKAGE_CONTACT "Ortolan developers <team@ortolan.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds the engine that the programs link in the build folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${ORTOLAN_OUTPUT_DIR})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The shlibs file of the one package with a shared library, libkosmolib1.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(ortolan_engine_depends "libkosmolib1 (= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_LIBKOSMOLIB1_PACKAGE_NAME libkosmolib1)
set(CPACK_DEBIAN_LIBKOSMOLIB1_PACKAGE_SECTION libs)
# CPack takes a control file by its name: the symbols file under the name "symbols".
configure_file(${CMAKE_SOURCE_DIR}/debian/libkosmolib1.symbols ${CMAKE_BINARY_DIR}/cpack-control/symbols COPYONLY)
set(CPACK_DEBIAN_LIBKOSMOLIB1_PACKAGE_CONTROL_EXTRA
  ${CMAKE_BINARY_DIR}/cpack-control/symbols
  ${ORTOLAN_PACKAGING_DIR}/deb/libkosmolib1/triggers
  ${ORTOLAN_PACKAGING_DIR}/deb/libkosmolib1/postinst
  ${ORTOLAN_PACKAGING_DIR}/deb/libkosmolib1/postrm)
set(CPACK_COMPONENT_LIBKOSMOLIB1_DESCRIPTION
"astronomy engine of Ortolan (shared library)
kosmolib computes for an observer's place and a moment the rising and
setting of the sun and the moon, the three twilights, day length and the
moon's phase, the positions of the bright stars and the direction of
geostationary satellites, behind a flat C interface.

This package holds the shared library libkosmolib.so.1.")

set(CPACK_DEBIAN_LIBKOSMOLIB-DEV_PACKAGE_NAME libkosmolib-dev)
set(CPACK_DEBIAN_LIBKOSMOLIB-DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LIBKOSMOLIB-DEV_PACKAGE_DEPENDS ${ortolan_engine_depends})
set(CPACK_COMPONENT_LIBKOSMOLIB-DEV_DESCRIPTION
"astronomy engine of Ortolan (development files)
kosmolib computes for an observer's place and a moment the rising and
setting of the sun and the moon, the three twilights, day length and the
moon's phase, the positions of the bright stars and the direction of
geostationary satellites, behind a flat C interface.

This package holds the header kosmolib.h, the link libkosmolib.so, the
pkg-config file kosmolib.pc and the CMake package kosmolib.")

set(CPACK_DEBIAN_ORTOLAN_PACKAGE_NAME ortolan)
set(CPACK_DEBIAN_ORTOLAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_ORTOLAN_PACKAGE_DEPENDS "${ortolan_engine_depends}, tzdata")
set(CPACK_COMPONENT_ORTOLAN_DESCRIPTION
"astronomy program for sun, moon, twilight, sky and satellites
Ortolan computes for an observer's place and a moment the rising and
setting of the sun and the moon, civil, nautical and astronomical twilight,
day length and the moon's phase, draws the sky with the bright stars and
the planets, lists the planets' rising and setting, and shows where
geostationary satellites stand and how to point a dish at them.

Its user interface and help book are in German and in English: the
language follows the locale, or the option --language de or
--language en.

The package holds the program ortolanx with its data files and help
books, and the command kosmo with its bash completion.")
include(CPack)
