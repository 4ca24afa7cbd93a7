# The Debian package "ortolan" made from the install rules of
# cmake/OrtolanInstall.cmake by `cpack -G DEB` (scripts/make-deb.sh
# configures a build with the prefix /usr for it). Its dependencies come
# from the binaries (dpkg-shlibdeps); the engine's shlibs file is made for
# libkosmolib.so.1, and the loader cache is updated by the ldconfig trigger
# of packaging/deb/ (its maintainer scripts replace CPack's, which would
# call ldconfig themselves).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ortolan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Ortolan developers")
set(CPACK_PACKAGE_CONTACT "Ortolan developers <ortolan@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "astronomy program for sun, moon, twilight, sky and satellites")
set(CPACK_PACKAGE_DESCRIPTION
"Ortolan computes for an observer's place and a moment the rising and
setting of the sun and the moon, civil, nautical and astronomical twilight,
day length and the moon's phase, draws the sky with the bright stars and
shows where geostationary satellites stand. Its user interface is German.

The package holds the program ortolanx with its data files and help book,
the command kosmo, and the astronomy engine libkosmolib.so.1 with its
header, pkg-config file and CMake package for other programs.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${ORTOLAN_PACKAGING_DIR}/deb/triggers ${ORTOLAN_PACKAGING_DIR}/deb/postinst ${ORTOLAN_PACKAGING_DIR}/deb/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
