cmake_minimum_required(VERSION 3.25)
# The layer check itself, on a made-up source folder per case:
#   cmake -DLAYERS=<build>/layers.cmake -DCHECK=<CheckLayers.cmake> -DWORK=<folder> -P LayerCheckCases.cmake
# Each case: the files (joined by +), the include line each holds (joined by +), and the
# fault the check must name for the last file (empty: the check must pass); the other
# files of a case must not be named.
set(cases
  "vem/rules/search/Case.cpp|#include \"io/common/RegularFile.h\"|includes io/common/RegularFile.h, which is above layer vemrules"
  "vem/rules/errors/Case.h|#include \"io/settings/CReadIniFile.h\"|includes io/settings/CReadIniFile.h, which is above layer vemrules"
  "vem/io/search/Case.cpp|#include \"ui/Twips.h\"|includes ui/Twips.h, which is above layer vemio"
  "vem/io/common/Case.cpp|#include <QWidget>|includes <QWidget>, but layer vemio uses Qt Core only"
  "vem/io/search/Case.cpp|#include \"rules/classification/Classification.h\"|"
  "vem/export/Case.cpp|#include \"io/export/ExportFile.h\"|"
  # Areas inside the rules: down is allowed, up and sideways are not, and a folder of the
  # rules must be an area.
  "vem/rules/search/Case.cpp|#include \"rules/classification/Classification.h\"|"
  "vem/rules/classification/Case.h|#include \"rules/search/SearchRules.h\"|includes rules/search/SearchRules.h, which is above area classification of vemrules"
  "vem/rules/text/Case.cpp|#include \"rules/threads/WorkPool.h\"|includes rules/threads/WorkPool.h, which is above area text of vemrules"
  "vem/rules/Case.cpp|#include <string>|belongs to no area of layer vemrules"
  "vem/rules/newarea/Case.cpp|#include <string>|belongs to no area of layer vemrules"
  # A cycle between two areas: the include against the direction is the one named.
  "vem/rules/matching/Case.h+vem/rules/classification/Case.cpp|#include \"rules/classification/Classification.h\"+#include \"rules/matching/Matcher.h\"|includes rules/matching/Matcher.h, which is above area classification of vemrules"
)
set(failures)
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 files)
  list(GET parts 1 lines)
  list(LENGTH parts count)
  set(fault "")
  if(count GREATER 2)
    list(GET parts 2 fault)
  endif()
  string(REPLACE "+" ";" files "${files}")
  string(REPLACE "+" ";" lines "${lines}")
  file(REMOVE_RECURSE ${WORK})
  foreach(file line IN ZIP_LISTS files lines)
    file(WRITE ${WORK}/${file} "${line}\n")
  endforeach()
  list(POP_BACK files last)
  execute_process(COMMAND ${CMAKE_COMMAND} -DLAYERS=${LAYERS} -DSOURCE=${WORK} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  # The check's message is wrapped into lines: compared with every run of blanks as one space.
  string(REGEX REPLACE "[ \n]+" " " out "${out}")
  if(fault)
    string(FIND "${out}" "${last}: ${fault}" at)
    if(result EQUAL 0 OR at EQUAL -1)
      list(APPEND failures "${last} with '${lines}': expected the fault '${fault}', got: ${out}")
    endif()
    foreach(other ${files})
      string(FIND "${out}" "${other}:" at)
      if(NOT at EQUAL -1)
        list(APPEND failures "${other} of the case of ${last}: named without a fault, got: ${out}")
      endif()
    endforeach()
  elseif(NOT result EQUAL 0)
    list(APPEND failures "${last} with '${lines}': expected no fault, got: ${out}")
  endif()
endforeach()

# Areas are declared one way: an area built on one not declared before it, or declared
# twice (the way to point two areas at each other), stops the configuration.
get_filename_component(cmake_folder ${CHECK} DIRECTORY)
set(declarations
  "vem_area(lib a USES b)|Area a of lib is built on b, which is not an area of lib declared before it"
  "vem_area(lib a)\nvem_area(lib b USES a)\nvem_area(lib a USES b)|Area a of lib is declared twice"
  "vem_area(lib a)\nvem_area(lib b USES a)|"
)
foreach(case ${declarations})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 calls)
  list(GET parts 1 fault)
  file(REMOVE_RECURSE ${WORK})
  file(WRITE ${WORK}/declare.cmake "cmake_minimum_required(VERSION 3.25)
include(${cmake_folder}/VemLayers.cmake)
set(PROJECT_SOURCE_DIR ${WORK})
set(CMAKE_CURRENT_SOURCE_DIR ${WORK})
vem_layer_info(lib PREFIX lib)
vem_layer_files(lib lib)
${calls}
")
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK}/declare.cmake
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \n]+" " " out "${out}")
  string(REPLACE "\n" "; " shown "${calls}")
  if(fault)
    string(FIND "${out}" "${fault}" at)
    if(result EQUAL 0 OR at EQUAL -1)
      list(APPEND failures "declaring '${shown}': expected '${fault}', got: ${out}")
    endif()
  elseif(NOT result EQUAL 0)
    list(APPEND failures "declaring '${shown}': expected no fault, got: ${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "The layer check named every fault of the cases")
