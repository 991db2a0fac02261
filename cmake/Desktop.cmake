# The program's desktop identity: its id, its icon (one drawing, rendered at the sizes
# the icon theme and the windows use), its desktop entry and its AppStream metadata.
# The program itself reads the same values from a generated header (ProgramInfo.h).

set(VEM_APP_ID nl.vem.VEM)                 # reverse-DNS id: desktop entry, icon, metadata
set(VEM_EXECUTABLE vem)                    # the command, and the X11 window class
set(VEM_RELEASE_DATE 2026-12-21)           # date of release ${PROJECT_VERSION}
set(VEM_HOMEPAGE "https://example.org/vem" CACHE STRING
    "Home page of the program; the metadata's screenshots are the README's, under it")

set(VEM_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ProgramInfo.h.in ${VEM_GENERATED_DIR}/ProgramInfo.h @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${VEM_APP_ID}.desktop.in
               ${VEM_GENERATED_DIR}/${VEM_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${VEM_APP_ID}.metainfo.xml.in
               ${VEM_GENERATED_DIR}/${VEM_APP_ID}.metainfo.xml @ONLY)

# The icon at every size of the hicolor theme, rendered from the drawing.
find_program(VEM_RSVG_CONVERT rsvg-convert)
if(NOT VEM_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) is needed to render the program's "
                      "icon; scripts/setup.sh installs it")
endif()
set(VEM_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/${VEM_APP_ID}.svg)
set(VEM_ICON_SIZES 16 32 48 64 128 256)
set(VEM_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(VEM_ICON_PNGS)
foreach(size ${VEM_ICON_SIZES})
  set(png ${VEM_ICON_DIR}/${size}x${size}/${VEM_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VEM_ICON_DIR}/${size}x${size}
    COMMAND ${VEM_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${VEM_ICON_SVG}
    DEPENDS ${VEM_ICON_SVG}
    COMMENT "Rendering the program icon at ${size} px" VERBATIM)
  list(APPEND VEM_ICON_PNGS ${png})
endforeach()
add_custom_target(vem_icons ALL DEPENDS ${VEM_ICON_PNGS})

# ProgramInfo.h for every program that tells its version: link vem_program_info.
add_library(vem_program_info INTERFACE)
target_include_directories(vem_program_info INTERFACE ${VEM_GENERATED_DIR})

# The target that holds the desktop program's start-up code gets the header and the icon
# as a resource (":/icons/<size>x<size>/<id>.png").
function(vem_add_program_identity target)
  target_link_libraries(${target} PUBLIC vem_program_info)
  add_dependencies(${target} vem_icons)
  qt_add_resources(${target} vem_icon PREFIX /icons BASE ${VEM_ICON_DIR} FILES ${VEM_ICON_PNGS})
endfunction()
