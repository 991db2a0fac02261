# Tests of the desktop files, the install and the package, and of the command line.
configure_file(${PROJECT_SOURCE_DIR}/packaging/tests/installed_files.txt.in
               ${VEM_GENERATED_DIR}/installed_files.txt @ONLY)
add_test(NAME desktop_entry_valid
         COMMAND desktop-file-validate ${VEM_GENERATED_DIR}/${VEM_APP_ID}.desktop)
set_tests_properties(desktop_entry_valid PROPERTIES FAIL_REGULAR_EXPRESSION "error:|warning:")
add_test(NAME metainfo_valid
         COMMAND appstreamcli validate --no-net ${VEM_GENERATED_DIR}/${VEM_APP_ID}.metainfo.xml)

set(VEM_NO_DISPLAY env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
add_test(NAME vem_version COMMAND ${VEM_NO_DISPLAY} $<TARGET_FILE:vem> --version)
set_tests_properties(vem_version PROPERTIES PASS_REGULAR_EXPRESSION "^VEM ${PROJECT_VERSION}\n$")
add_test(NAME vem_help COMMAND ${VEM_NO_DISPLAY} $<TARGET_FILE:vem> --help)
set_tests_properties(vem_help PROPERTIES PASS_REGULAR_EXPRESSION "^Usage: vem \\[options\\]\n.*--version")
# Refused with exit code 2 and a message, before any window (here: with no display at all).
# (A pass expression makes ctest ignore the exit code, so the test prints it.)
add_test(NAME vem_unknown_option
         COMMAND sh -c "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"$0\" --frobnicate; echo exit $?"
                 $<TARGET_FILE:vem>)
set_tests_properties(vem_unknown_option PROPERTIES
                     PASS_REGULAR_EXPRESSION "^vem: unknown option '--frobnicate'\nTry 'vem --help' for the options.\nexit 2\n$")

# Installing and packaging the program built with the sanitizers is not something to ship.
if(NOT VEM_SANITIZE)
  foreach(mode install package)
    add_test(NAME ${mode}_starts
             COMMAND ${PROJECT_SOURCE_DIR}/packaging/tests/check_install.sh ${mode} ${CMAKE_BINARY_DIR}
                     ${PROJECT_SOURCE_DIR}/data ${VEM_GENERATED_DIR}/installed_files.txt ${PROJECT_VERSION})
    set_tests_properties(${mode}_starts PROPERTIES TIMEOUT 120)
  endforeach()
endif()
