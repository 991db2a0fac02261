# The Windows build's own parts: the icon, a version resource and a manifest in both
# programs, and the portable program folder that `cmake --install` lays out (the zip and
# the setup program of scripts/windows.sh are made of it):
#   vem.exe, vem-zoek.exe, vemkern.dll, Qt's DLLs, plugins/ (platform, styles, image
#   formats), translations/qtbase_nl.qm,
#   qt.conf, the compiler's runtime DLLs and the sample program folder (VEM.ini and the data).

find_program(VEM_ICOTOOL icotool)
if(NOT VEM_ICOTOOL)
  message(FATAL_ERROR "icotool (Debian package icoutils) is needed for the Windows icon; scripts/windows.sh installs it")
endif()
set(VEM_ICO ${VEM_GENERATED_DIR}/vem.ico)
add_custom_command(OUTPUT ${VEM_ICO}
  COMMAND ${VEM_ICOTOOL} -c -o ${VEM_ICO} ${VEM_ICON_PNGS}
  DEPENDS ${VEM_ICON_PNGS}
  COMMENT "Making the Windows icon" VERBATIM)
add_custom_target(vem_windows_icon DEPENDS ${VEM_ICO})

# vem_windows_resources(<target> <description>): icon, version resource and manifest.
function(vem_windows_resources target description)
  set(VEM_RC_DESCRIPTION ${description})
  set(VEM_RC_ICON ${VEM_ICO})
  set(VEM_RC_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/windows/vem.manifest)
  set(VEM_RC_NAME ${target})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${VEM_GENERATED_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${VEM_GENERATED_DIR}/${target}.rc)
  set_source_files_properties(${VEM_GENERATED_DIR}/${target}.rc PROPERTIES
                              OBJECT_DEPENDS "${VEM_ICO};${VEM_RC_MANIFEST}")
  add_dependencies(${target} vem_windows_icon)
endfunction()
vem_windows_resources(vem "VEM, opzoeken in de classificatie van opleidingen")
vem_windows_resources(vem-zoek "vem-zoek, zoeken in de classificatie van opleidingen")
# The window program starts without a console window; -V and --help write to the console
# it was started from.
set_target_properties(vem PROPERTIES WIN32_EXECUTABLE ON)

# The portable program folder.
get_target_property(VEM_QT_CORE_DLL Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(VEM_QT_PREFIX ${VEM_QT_CORE_DLL}/../.. ABSOLUTE)
set(VEM_MINGW_RUNTIME /usr/lib/gcc/x86_64-w64-mingw32/12-posix CACHE PATH "The compiler's runtime DLLs")
install(TARGETS vem vem-zoek vemkern RUNTIME DESTINATION .)
install(FILES ${VEM_MINGW_RUNTIME}/libstdc++-6.dll ${VEM_MINGW_RUNTIME}/libgcc_s_seh-1.dll
              /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll
              ${VEM_QT_PREFIX}/bin/Qt6Core.dll ${VEM_QT_PREFIX}/bin/Qt6Gui.dll ${VEM_QT_PREFIX}/bin/Qt6Widgets.dll
              ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf
        DESTINATION .)
install(FILES ${VEM_QT_PREFIX}/plugins/platforms/qwindows.dll DESTINATION plugins/platforms)
install(DIRECTORY ${VEM_QT_PREFIX}/plugins/imageformats/ DESTINATION plugins/imageformats) # .ico, .gif, .jpg
install(DIRECTORY ${VEM_QT_PREFIX}/plugins/styles/ DESTINATION plugins/styles)
install(FILES /usr/share/qt6/translations/qtbase_nl.qm DESTINATION translations)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION . PATTERN .gitattributes EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

# vem-zoek.exe against the Linux build's vem-zoek on a table of queries: the same bytes.
set(VEM_LINUX_ZOEK "" CACHE FILEPATH "The Linux build's vem-zoek, for the comparison test")
if(BUILD_TESTING AND VEM_LINUX_ZOEK)
  add_test(NAME vem_zoek_same_bytes_as_linux
           COMMAND bash ${PROJECT_SOURCE_DIR}/packaging/windows/tests/same_bytes.sh $<TARGET_FILE:vem-zoek> ${VEM_LINUX_ZOEK}
           WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  set_tests_properties(vem_zoek_same_bytes_as_linux PROPERTIES TIMEOUT 300)
endif()

# The setup program (made by scripts/windows.sh before the tests run) installs, upgrades
# and uninstalls under Wine.
if(BUILD_TESTING)
  add_test(NAME windows_setup_installs_upgrades_uninstalls
           COMMAND bash ${PROJECT_SOURCE_DIR}/packaging/windows/tests/setup.sh
                   ${CMAKE_BINARY_DIR}/VEM-${PROJECT_VERSION}-setup.exe)
  set_tests_properties(windows_setup_installs_upgrades_uninstalls PROPERTIES TIMEOUT 300 RUN_SERIAL ON)
endif()
