# Install rules and the Debian package.
#
#   cmake --install build --prefix P        (DESTDIR=... works too)
#   cd build && cpack -G DEB                 (a .deb with the same files under /usr)
#
# Layout under the prefix:
#   lib/vem/                   the program folder: the programs, libvemkern.so.*, and the
#                              bundled classification (VEM.ini, Programma/, Documenten/)
#   bin/<program>              a link to lib/vem/<program>, for every program
#   share/man/man1/            the manual pages, compressed
#   share/bash-completion/     the bash completion of vem-zoek
#   share/doc/vem/             the license (copyright) and the Debian changelog
#   share/applications/        the desktop entry
#   share/icons/hicolor/       the icon, at every size and scalable
#   share/metainfo/            the AppStream metadata
#   share/lintian/overrides/   in the package only: the package check's reports that are
#                              meant so, with their reasons
# A program finds its program folder through its own resolved path, so starting it
# through the link works, and its library beside it through its run path ($ORIGIN).
# Nothing is written into the program folder at run time: the per-user choice lives in
# the user's config folder.

set(VEM_PROGRAM_DIR lib/vem)

# What the start command builds: every program the package ships (with its manual page and
# completion) and the sample program folder beside them, which is all the install needs.
add_custom_target(programs)
add_dependencies(programs sample_program_folder)

# Installs one executable target into the program folder, with its link in bin/.
function(vem_install_program target)
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${target} RUNTIME DESTINATION ${VEM_PROGRAM_DIR})
  set(link_dir ${CMAKE_BINARY_DIR}/install-links)
  file(MAKE_DIRECTORY ${link_dir})
  file(CREATE_LINK ../${VEM_PROGRAM_DIR}/${target} ${link_dir}/${target} SYMBOLIC)
  install(FILES ${link_dir}/${target} DESTINATION bin)
  add_dependencies(programs ${target})
endfunction()

# Every program the package ships: add a new executable target here.
vem_install_program(vem)
vem_install_program(vem-zoek)
vem_install_program(vem-dienst)
# Their manual pages and vem-zoek's completion, written by each build of the programs.
install(FILES ${VEM_PAGES_DIR}/vem.1.gz ${VEM_PAGES_DIR}/vem-zoek.1.gz ${VEM_PAGES_DIR}/vem-dienst.1.gz
        DESTINATION share/man/man1)
install(FILES ${VEM_PAGES_DIR}/vem-zoek.bash DESTINATION share/bash-completion/completions RENAME vem-zoek)

install(TARGETS vemkern LIBRARY DESTINATION ${VEM_PROGRAM_DIR} NAMELINK_SKIP)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${VEM_PROGRAM_DIR} PATTERN .gitattributes EXCLUDE)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION share/doc/vem RENAME copyright)
# The changelog of a native Debian package, compressed as Debian ships it; written again
# whenever it changes.
set(VEM_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VEM_CHANGELOG})
execute_process(COMMAND gzip -9nc ${VEM_CHANGELOG} OUTPUT_FILE ${VEM_GENERATED_DIR}/changelog.gz
                RESULT_VARIABLE gzip_result)
if(NOT gzip_result EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${VEM_CHANGELOG}: ${gzip_result}")
endif()
install(FILES ${VEM_GENERATED_DIR}/changelog.gz DESTINATION share/doc/vem)
# The desktop entry names the installed program by its full path, so that the menu starts
# it whatever PATH holds: written when the prefix is known, at the install.
configure_file(${CMAKE_CURRENT_LIST_DIR}/InstallDesktopEntry.cmake.in ${VEM_GENERATED_DIR}/InstallDesktopEntry.cmake @ONLY)
install(SCRIPT ${VEM_GENERATED_DIR}/InstallDesktopEntry.cmake)
install(FILES ${VEM_GENERATED_DIR}/${VEM_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${VEM_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps)
foreach(size ${VEM_ICON_SIZES})
  install(FILES ${VEM_ICON_DIR}/${size}x${size}/${VEM_APP_ID}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# The Debian package.
set(VEM_MAINTAINER "VEM developers <vem@example.org>" CACHE STRING "Maintainer named in the package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vem)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VEM")
set(CPACK_PACKAGE_CONTACT "${VEM_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# What lintian reports of the package that is meant so, each with its reason: for the
# package alone, laid into it after the install (an install to a prefix has no package).
configure_file(${CMAKE_CURRENT_LIST_DIR}/PackageLintianOverrides.cmake.in
               ${VEM_GENERATED_DIR}/PackageLintianOverrides.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${VEM_GENERATED_DIR}/PackageLintianOverrides.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "look-up tool for the national classification of educations")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "VEM browses the national classification of educations as a tree of fields\n"
       "of study narrowed to levels, filters the educations by words and wildcard\n"
       "patterns, decodes their six-character codes, sorts and saves lists as text or\n"
       "CSV files, and opens the classification's documents. The package holds a\n"
       "sample classification.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VEM_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program's own library sits in the program folder, not on the system's search path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
# Dutch standard dialogs, the windows on X11, opening the documents.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-qpa-plugins, xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)

if(BUILD_TESTING)
  include(${PROJECT_SOURCE_DIR}/packaging/tests/Tests.cmake)
endif()
