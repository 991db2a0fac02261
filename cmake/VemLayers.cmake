# The program's layers and the check that keeps them one-way.
#
# A layer is a library whose headers are included by a path that starts with its prefix
# ("rules/search/SearchRules.h", <vemkern/NodeTree.h>). Each folder of sources belongs to
# one layer and may include the headers of that layer and of the layers it is built on
# (USES, followed through), and of Qt only the module named by QT (Core, or None for no
# Qt at all; any module when not given). The test `layers` reads every source file's
# include lines and fails on any other include, naming the file, the line and the rule.

# vem_layer(<target> <folder> USES <libraries>... [QT <module>])
# A static library over <folder> (its tests/ excluded), built on USES.
function(vem_layer target folder)
  cmake_parse_arguments(arg "" "QT" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.def)
  list(FILTER sources EXCLUDE REGEX "/tests/")
  # A file named *_windows.cpp is built for Windows only, one named *_posix.cpp everywhere else.
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "_windows\\.cpp$")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${arg_USES})
  vem_layer_info(${target} PREFIX ${folder} USES ${arg_USES} QT ${arg_QT})
  vem_layer_files(${target} ${folder})
endfunction()

# vem_layer_info(<name> PREFIX <include prefix> USES <libraries>... [QT <module>])
# Records a layer that is not made by vem_layer (a shared library, the test support).
function(vem_layer_info name)
  cmake_parse_arguments(arg "" "PREFIX;QT" "USES" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VEM_LAYERS ${name})
  set_property(GLOBAL PROPERTY VEM_LAYER_PREFIX_${name} "${arg_PREFIX}")
  set_property(GLOBAL PROPERTY VEM_LAYER_USES_${name} "${arg_USES}")
  set_property(GLOBAL PROPERTY VEM_LAYER_QT_${name} "${arg_QT}")
endfunction()

# vem_layer_files(<name> <path> [USES <libraries>...] [QT <module>])
# The sources under <path> (relative to the current source folder) belong to layer <name>;
# with USES, <name> is recorded as a layer of its own (a program, a test program).
function(vem_layer_files name path)
  cmake_parse_arguments(arg "" "QT" "USES" ${ARGN})
  if(arg_USES)
    get_property(known GLOBAL PROPERTY VEM_LAYERS)
    if(NOT name IN_LIST known)
      vem_layer_info(${name} USES ${arg_USES} QT ${arg_QT})
    endif()
  endif()
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${path})
  set_property(GLOBAL APPEND PROPERTY VEM_LAYER_PATHS "${relative}=${name}")
endfunction()

# The include prefixes a layer may use: its own and those of the layers below it.
function(_vem_layer_prefixes name out)
  set(prefixes)
  set(pending ${name})
  set(seen)
  while(pending)
    list(POP_FRONT pending layer)
    if(layer IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${layer})
    get_property(prefix GLOBAL PROPERTY VEM_LAYER_PREFIX_${layer})
    if(prefix)
      list(APPEND prefixes ${prefix})
    endif()
    get_property(uses GLOBAL PROPERTY VEM_LAYER_USES_${layer})
    get_property(known GLOBAL PROPERTY VEM_LAYERS)
    foreach(use ${uses})
      if(use IN_LIST known)
        list(APPEND pending ${use})
      endif()
    endforeach()
  endwhile()
  set(${out} ${prefixes} PARENT_SCOPE)
endfunction()

# Writes what the check needs and adds the test `layers`; call once, after every layer.
function(vem_add_layer_check)
  get_target_property(core_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  set(core_dir)
  foreach(dir ${core_dirs})
    if(dir MATCHES "/QtCore$")
      set(core_dir ${dir})
    endif()
  endforeach()
  get_property(paths GLOBAL PROPERTY VEM_LAYER_PATHS)
  get_property(layers GLOBAL PROPERTY VEM_LAYERS)
  set(all_prefixes)
  foreach(layer ${layers})
    get_property(prefix GLOBAL PROPERTY VEM_LAYER_PREFIX_${layer})
    list(APPEND all_prefixes ${prefix})
  endforeach()
  # The folders read: the top folders of the registered paths (bench/ only when it is built).
  set(roots)
  foreach(entry ${paths})
    string(REGEX REPLACE "/.*|=.*" "" root ${entry})
    list(APPEND roots ${root})
  endforeach()
  list(REMOVE_DUPLICATES roots)
  set(text "set(QT_CORE_HEADERS \"${core_dir}\")\nset(ROOTS \"${roots}\")\n")
  string(APPEND text "set(ALL_PREFIXES \"${all_prefixes}\")\n")
  set(keys)
  foreach(entry ${paths})
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 path)
    list(GET pair 1 name)
    _vem_layer_prefixes(${name} prefixes)
    get_property(qt GLOBAL PROPERTY VEM_LAYER_QT_${name})
    list(APPEND keys ${path})
    string(APPEND text "set(LAYER_${path} \"${name}\")\nset(ALLOWED_${path} \"${prefixes}\")\nset(QT_${path} \"${qt}\")\n")
  endforeach()
  string(APPEND text "set(PATHS \"${keys}\")\n")
  file(WRITE ${CMAKE_BINARY_DIR}/layers.cmake "${text}")
  add_test(NAME layers COMMAND ${CMAKE_COMMAND} -DLAYERS=${CMAKE_BINARY_DIR}/layers.cmake
           -DSOURCE=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
  add_test(NAME layers_check_cases COMMAND ${CMAKE_COMMAND} -DLAYERS=${CMAKE_BINARY_DIR}/layers.cmake
           -DCHECK=${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake -DWORK=${CMAKE_BINARY_DIR}/layer-check-cases
           -P ${PROJECT_SOURCE_DIR}/cmake/tests/LayerCheckCases.cmake)
endfunction()
