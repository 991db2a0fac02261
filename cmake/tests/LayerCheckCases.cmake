cmake_minimum_required(VERSION 3.25)
# The layer check itself, on a made-up source folder of one file per case:
#   cmake -DLAYERS=<build>/layers.cmake -DCHECK=<CheckLayers.cmake> -DWORK=<folder> -P LayerCheckCases.cmake
# Each case: the file, the include line it holds, and the fault the check must name
# (empty: the check must pass).
set(cases
  "vem/rules/search/Case.cpp|#include \"io/common/RegularFile.h\"|includes io/common/RegularFile.h, which is above layer vemrules"
  "vem/rules/errors/Case.h|#include \"io/settings/CReadIniFile.h\"|includes io/settings/CReadIniFile.h, which is above layer vemrules"
  "vem/io/search/Case.cpp|#include \"ui/Twips.h\"|includes ui/Twips.h, which is above layer vemio"
  "vem/io/common/Case.cpp|#include <QWidget>|includes <QWidget>, but layer vemio uses Qt Core only"
  "vem/io/search/Case.cpp|#include \"rules/classification/Classification.h\"|"
  "vem/export/Case.cpp|#include \"io/export/ExportFile.h\"|"
)
set(failures)
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(LENGTH parts count)
  set(fault "")
  if(count GREATER 2)
    list(GET parts 2 fault)
  endif()
  file(REMOVE_RECURSE ${WORK})
  file(WRITE ${WORK}/${file} "${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DLAYERS=${LAYERS} -DSOURCE=${WORK} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  # The check's message is wrapped into lines: compared with every run of blanks as one space.
  string(REGEX REPLACE "[ \n]+" " " out "${out}")
  if(fault)
    string(FIND "${out}" "${file}: ${fault}" at)
    if(result EQUAL 0 OR at EQUAL -1)
      list(APPEND failures "${file} with '${line}': expected the fault '${fault}', got: ${out}")
    endif()
  elseif(NOT result EQUAL 0)
    list(APPEND failures "${file} with '${line}': expected no fault, got: ${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "The layer check named every fault of the cases")
