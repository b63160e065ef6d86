# Desktop integration, manual pages, package documentation and the Debian
# package (CPack's DEB generator: `cpack -G DEB` in the build directory, or
# the `package` target).
#
# The programs themselves install from their own folders; the application
# icon is drawn into the hicolor theme by resources/CMakeLists.txt.

find_program(GZIP_EXECUTABLE gzip REQUIRED)

# Compressed copies for share/man and share/doc, made at build time.
set(PRINTDECK_DEB_VERSION ${PROJECT_VERSION}-1)
set(PRINTDECK_PACKAGING_DIR ${PROJECT_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in
               ${PRINTDECK_PACKAGING_DIR}/changelog.Debian @ONLY)

set(PRINTDECK_MAN_PAGES printdeck.1 printdeck-inspect.1 jorPPDWrite_H.1)
set(PRINTDECK_GZIPPED)
foreach(page IN LISTS PRINTDECK_MAN_PAGES)
  set(out ${PRINTDECK_PACKAGING_DIR}/man/${page}.gz)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PRINTDECK_PACKAGING_DIR}/man
    COMMAND ${CMAKE_COMMAND} -DGZIP=${GZIP_EXECUTABLE} -DIN=${PROJECT_SOURCE_DIR}/resources/man/${page}
            -DOUT=${out} -P ${PROJECT_SOURCE_DIR}/cmake/GzipFile.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/man/${page} ${PROJECT_SOURCE_DIR}/cmake/GzipFile.cmake
    VERBATIM)
  list(APPEND PRINTDECK_GZIPPED ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

set(changelog_gz ${PRINTDECK_PACKAGING_DIR}/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND ${CMAKE_COMMAND} -DGZIP=${GZIP_EXECUTABLE} -DIN=${PRINTDECK_PACKAGING_DIR}/changelog.Debian
          -DOUT=${changelog_gz} -P ${PROJECT_SOURCE_DIR}/cmake/GzipFile.cmake
  DEPENDS ${PRINTDECK_PACKAGING_DIR}/changelog.Debian ${PROJECT_SOURCE_DIR}/cmake/GzipFile.cmake
  VERBATIM)
list(APPEND PRINTDECK_GZIPPED ${changelog_gz})
add_custom_target(printdeck_packaging_files ALL DEPENDS ${PRINTDECK_GZIPPED})

set(PRINTDECK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/printdeck)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${changelog_gz}
        DESTINATION ${PRINTDECK_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/printdeck.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# --- Debian package ------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME printdeck)
set(CPACK_PACKAGE_VENDOR "Printdeck developers")
set(CPACK_PACKAGE_CONTACT "Printdeck developers <printdeck@example.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print-settings panel for Jorvane printers")
set(CPACK_PACKAGE_DESCRIPTION
"Printdeck lists the Jorvane queues installed in the local CUPS print
system and edits a queue's default job options in tabs built from its PPD
file. Applying them stores them as the user's per-queue defaults with
lpoptions, so that every later job from any application starts from them.
The panel detects conflicts between options, keeps named profiles, logs in
to the NetWarden print-management server and changes a queue's installable
options as root through the jorPPDWrite_H writer.
The package also ships printdeck-inspect, which prints the option model of
a PPD file as JSON.")
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)

set(CPACK_DEBIAN_PACKAGE_NAME printdeck)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Printdeck developers <printdeck@example.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Library dependencies come from dpkg-shlibdeps; the programs the panel and
# the writer start are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "cups-client")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sudo")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/cmake/debian/postinst
    ${PROJECT_SOURCE_DIR}/cmake/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

include(CPack)
