# The manual pages and the bash completion, made by each program from its own option table
# after every build of the program, so that every build that makes a program can install it.

set(VEM_PAGES_DIR ${CMAKE_BINARY_DIR}/generated)

# vem_program_pages(<target> [COMPLETION])
# After each build, <target> --man writes <target>.1.gz (gzip -9n, as Debian ships manual
# pages) and, with COMPLETION, <target> --bash-completion writes <target>.bash, both in
# VEM_PAGES_DIR. Call it where <target> is made.
function(vem_program_pages target)
  cmake_parse_arguments(arg "COMPLETION" "" "" ${ARGN})
  if(WIN32)
    return() # Windows has neither manual pages nor bash; and the build cannot run its programs
  endif()
  set(man ${VEM_PAGES_DIR}/${target}.1)
  set(script "\"$0\" --man > \"$1\" && gzip -9nf \"$1\"")
  set(files ${man}.gz)
  if(arg_COMPLETION)
    set(completion ${VEM_PAGES_DIR}/${target}.bash)
    string(APPEND script " && \"$0\" --bash-completion > \"$2\"")
    list(APPEND files ${completion})
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VEM_PAGES_DIR}
    COMMAND ${CMAKE_COMMAND} -E env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan.supp"
            sh -c "${script}" $<TARGET_FILE:${target}> ${man} ${completion}
    BYPRODUCTS ${files}
    COMMENT "Writing the manual page and completion of ${target}"
    VERBATIM)
endfunction()
