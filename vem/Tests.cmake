# The tests of the program's layers (included when BUILD_TESTING is on).

# Test support: a gtest main (a QCoreApplication for the rules' tests, a QApplication on
# the offscreen platform for the windows'), a private per-user settings folder, fixtures.
set(VEM_TESTSUPPORT ${CMAKE_CURRENT_SOURCE_DIR}/testsupport)
add_library(vem_testmain_core STATIC ${VEM_TESTSUPPORT}/TestMain.cpp)
target_link_libraries(vem_testmain_core PUBLIC vemrules vemkern_testing GTest::gtest GTest::gmock)
add_library(vem_testmain STATIC ${VEM_TESTSUPPORT}/TestMain.cpp)
target_link_libraries(vem_testmain PUBLIC vemui vemkern_testing GTest::gtest GTest::gmock Qt6::Test)
target_compile_definitions(vem_testmain PRIVATE VEM_TEST_WIDGETS)
foreach(main vem_testmain_core vem_testmain)
  target_compile_definitions(${main} PUBLIC VEM_SAMPLE_DIR="${PROJECT_SOURCE_DIR}/data")
endforeach()
vem_layer_info(vem_testsupport PREFIX testsupport USES vemui)
vem_layer_files(vem_testsupport testsupport)

set(VEM_TEST_ENV "QT_QPA_PLATFORM=offscreen" "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan.supp")
# The GoogleTest programs set the platform themselves (TestMain); gtest_discover_tests
# takes one entry of ENVIRONMENT only (a second would be read as the next property's name).
set(VEM_DISCOVERED_TEST_ENV "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan.supp")

# The test files of what Windows does not have (FIFOs, owners and permission bits, hard
# links, file-size limits, /proc): built for POSIX systems only.
set(VEM_POSIX_ONLY_TESTS
    rules/paths/tests/ProgramFolder_test.cpp io/settings/tests/mWinApi_test.cpp
    io/search/tests/SourceFile_test.cpp io/search/tests/LoadClassification_test.cpp
    io/search/tests/ChangingFile_test.cpp io/export/tests/ExportFileWriters_test.cpp
    io/common/tests/UserStore_test.cpp ui/tests/Pictures_test.cpp search/tests/PaintedWaits_test.cpp
    opening/tests/Documents_test.cpp export/tests/ExportCommands_test.cpp export/tests/ExportFaults_test.cpp
    shell/tests/MDIVEM_test.cpp shell/tests/BrokenProgramFolders_test.cpp coding/tests/frmCoderen_test.cpp)

# vem_layer_tests(<name> <main> <libraries> <folder>...): one GoogleTest program test_<name>
# over the folders' tests/*_test.cpp, and one Qt Test program per tests/tst_*.cpp.
function(vem_layer_tests name main library)
  set(gtests)
  set(qtests)
  foreach(folder ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/tests/*_test.cpp)
    # A test file named *_windows_test.cpp is built for Windows only.
    if(WIN32)
      foreach(posix ${VEM_POSIX_ONLY_TESTS})
        list(REMOVE_ITEM found ${CMAKE_CURRENT_SOURCE_DIR}/${posix})
      endforeach()
    else()
      list(FILTER found EXCLUDE REGEX "_windows_test\\.cpp$")
    endif()
    list(APPEND gtests ${found})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/tests/tst_*.cpp)
    list(APPEND qtests ${found})
    vem_layer_files(test_${name} ${folder}/tests USES ${library} vem_testsupport)
  endforeach()
  if(gtests)
    add_executable(test_${name} ${gtests})
    target_link_libraries(test_${name} PRIVATE ${main} ${library})
    # The tests VEM_SLOW_TESTS_<name> names (a GoogleTest filter) get the label slow.
    set(slow ${VEM_SLOW_TESTS_${name}})
    set(others)
    if(slow)
      gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST TEST_FILTER "${slow}" PROPERTIES
                           ENVIRONMENT "${VEM_DISCOVERED_TEST_ENV}" TIMEOUT ${VEM_SLOW_TEST_TIMEOUT} LABELS slow)
      set(others TEST_FILTER "-${slow}")
    endif()
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST ${others}
                         PROPERTIES ENVIRONMENT "${VEM_DISCOVERED_TEST_ENV}" TIMEOUT ${VEM_TEST_TIMEOUT})
  endif()
  foreach(qtest ${qtests})
    get_filename_component(qname ${qtest} NAME_WE)
    add_executable(${qname} ${qtest})
    target_link_libraries(${qname} PRIVATE ${library} Qt6::Test)
    target_compile_definitions(${qname} PRIVATE VEM_SAMPLE_DIR="${PROJECT_SOURCE_DIR}/data")
    add_test(NAME ${qname} COMMAND ${qname})
    set_tests_properties(${qname} PROPERTIES ENVIRONMENT "${VEM_TEST_ENV}" TIMEOUT ${VEM_TEST_TIMEOUT})
  endforeach()
endfunction()

file(GLOB VEM_RULES_AREAS LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
     CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/rules/*)
# The start-up fixture draws the frame's icon (Qt Gui); nothing else of the rules' tests does.
# The rules' tests read their fixtures through the io layer.
vem_layer_tests(rules vem_testmain_core "vemio;Qt6::Gui" ${VEM_RULES_AREAS})
file(GLOB VEM_IO_AREAS LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
     CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/io/*)
vem_layer_tests(io vem_testmain_core vemio ${VEM_IO_AREAS})
vem_layer_tests(ui vem_testmain vemui ui)
vem_layer_tests(export vem_testmain_core vemexport export)
vem_layer_tests(models vem_testmain_core "vemmodels;Qt6::Test" models)
# The windows' tests run them inside the frame.
vem_layer_tests(search vem_testmain vemshell search)
# The small-screen tests once more at a scale factor of 2, as on a high-density screen.
gtest_discover_tests(test_search DISCOVERY_MODE PRE_TEST TEST_PREFIX "Scale2." TEST_FILTER "*1024By768"
                     PROPERTIES ENVIRONMENT "QT_SCALE_FACTOR=2" TIMEOUT ${VEM_TEST_TIMEOUT})
vem_layer_tests(compare vem_testmain vemshell compare)
vem_layer_tests(opening vem_testmain vemshell opening)
vem_layer_tests(coding vem_testmain vemshell coding)
if(TARGET test_coding) # not in the Windows build, which leaves its one test file out
  gtest_discover_tests(test_coding DISCOVERY_MODE PRE_TEST TEST_PREFIX "Scale2." TEST_FILTER "*1024By768"
                       PROPERTIES ENVIRONMENT "QT_SCALE_FACTOR=2" TIMEOUT ${VEM_TEST_TIMEOUT})
endif()
# The soak of random input takes some twenty seconds.
set(VEM_SLOW_TESTS_shell "Soak.*")
vem_layer_tests(shell vem_testmain vemshell shell)
