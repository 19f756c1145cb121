cmake_minimum_required(VERSION 3.25)
# The path from the installed program's folder to the files it ships, as
# configure fixes it for install folders given to GNUInstallDirs, and the
# layouts configure refuses because the program could not find its files
# from them or could not be installed (the program file where its data
# folder goes). Each case runs in a cmake of its own, so a refusal is seen,
# and each refusal says how to get the default folders back.
#   cmake -P install_layout_test.cmake
if(DEFINED BINDIR)
  include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/RpInstallLayout.cmake)
  rp_install_layout("${BINDIR}" "${DATADIR}" kevra8r fromBin tail)
  message("${fromBin} ${tail}")
  return()
endif()

# bindir | datadir | path from bin | folder's end; "refused" when refused
set(cases
  "bin|share|../share/kevra8r|share/kevra8r"
  "bin|data|../data/kevra8r|data/kevra8r"
  "bin/|share/|../share/kevra8r|share/kevra8r"
  "libexec/kv|share|../../share/kevra8r|share/kevra8r"
  "|data|data/kevra8r|data/kevra8r"
  "/usr/bin|/usr/share|../share/kevra8r|usr/share/kevra8r"
  "share/kevra8r|share|.|share/kevra8r"
  "/usr/bin|share|refused"
  "bin|/usr/share|refused"
  "bin|../data|refused"
  ".|.|refused"
  "share|share|refused"
  "bin/|bin|refused"
  "/opt/kv|/opt/kv|refused"
  "bin|bin/kevra8r/more|refused")
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 bindir)
  list(GET parts 1 datadir)
  list(GET parts 2 expected)
  if(NOT expected STREQUAL "refused")
    list(GET parts 3 tail)
    set(expected "${expected} ${tail}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DBINDIR=${bindir} -DDATADIR=${datadir} -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(STRIP "${out}" out)
  if(expected STREQUAL "refused")
    if(rc EQUAL 0)
      message(SEND_ERROR "bin=${bindir} data=${datadir}: accepted (${out}), should be refused")
    elseif(NOT out MATCHES "cmake -U CMAKE_INSTALL_BINDIR -U CMAKE_INSTALL_DATADIR ")
      message(SEND_ERROR "bin=${bindir} data=${datadir}: the refusal does not say how to get the defaults back: ${out}")
    endif()
  elseif(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
    message(SEND_ERROR "bin=${bindir} data=${datadir}: \"${out}\", expected \"${expected}\"")
  endif()
endforeach()
