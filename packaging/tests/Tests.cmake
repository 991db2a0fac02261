# Tests of the desktop files, the install and the package, and of the command line.
configure_file(${PROJECT_SOURCE_DIR}/packaging/tests/installed_files.txt.in
               ${VEM_GENERATED_DIR}/installed_files.txt @ONLY)
add_test(NAME desktop_entry_valid
         COMMAND desktop-file-validate ${VEM_GENERATED_DIR}/${VEM_APP_ID}.desktop)
set_tests_properties(desktop_entry_valid PROPERTIES FAIL_REGULAR_EXPRESSION "error:|warning:"
                     TIMEOUT ${VEM_TEST_TIMEOUT})
add_test(NAME metainfo_valid
         COMMAND appstreamcli validate --no-net ${VEM_GENERATED_DIR}/${VEM_APP_ID}.metainfo.xml)
set_tests_properties(metainfo_valid PROPERTIES TIMEOUT ${VEM_TEST_TIMEOUT})

set(VEM_NO_DISPLAY env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
foreach(option -V --version)
  add_test(NAME vem_version${option} COMMAND ${VEM_NO_DISPLAY} $<TARGET_FILE:vem> ${option})
  set_tests_properties(vem_version${option} PROPERTIES PASS_REGULAR_EXPRESSION "^VEM ${PROJECT_VERSION}\n$"
                       TIMEOUT ${VEM_TEST_TIMEOUT})
endforeach()
add_test(NAME vem_help COMMAND ${VEM_NO_DISPLAY} $<TARGET_FILE:vem> --help)
set_tests_properties(vem_help PROPERTIES PASS_REGULAR_EXPRESSION "^Gebruik: vem \\[OPTIES\\]\n.*--version"
                     TIMEOUT ${VEM_TEST_TIMEOUT})
# Refused with exit code 2 and a message, before any window (here: with no display at all).
# (A pass expression makes ctest ignore the exit code, so the test prints it.)
add_test(NAME vem_unknown_option
         COMMAND sh -c "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"$0\" --frobnicate; echo exit $?"
                 $<TARGET_FILE:vem>)
set_tests_properties(vem_unknown_option PROPERTIES TIMEOUT ${VEM_TEST_TIMEOUT}
                     PASS_REGULAR_EXPRESSION "^vem: Onbekende optie '--frobnicate'.\nZie 'vem --help' voor de opties.\nexit 2\n$")

# Installing and packaging the program built with the sanitizers is not something to ship.
if(NOT VEM_SANITIZE)
  foreach(mode install package)
    add_test(NAME ${mode}_starts
             COMMAND ${PROJECT_SOURCE_DIR}/packaging/tests/check_install.sh ${mode} ${CMAKE_BINARY_DIR}
                     ${PROJECT_SOURCE_DIR}/data ${VEM_GENERATED_DIR}/installed_files.txt ${PROJECT_VERSION})
    set_tests_properties(${mode}_starts PROPERTIES TIMEOUT 120)
  endforeach()
  # A build folder of its own, made as the start command makes one: a full build of the
  # programs, so the test takes minutes.
  add_test(NAME install_after_start_build
           COMMAND ${PROJECT_SOURCE_DIR}/packaging/tests/check_install.sh fresh ${CMAKE_BINARY_DIR}/start-build
                   ${PROJECT_SOURCE_DIR}/data ${VEM_GENERATED_DIR}/installed_files.txt ${PROJECT_VERSION}
                   ${PROJECT_SOURCE_DIR})
  set_tests_properties(install_after_start_build PROPERTIES TIMEOUT 600 LABELS slow)
endif()
