# The version block of a deliverable: file version, company name, description
# and legal notice in an ELF section of its own (".dorv_version"), which the
# editor's version reader and about box read from the file.
#
#   dorv_version_block(<target> DESCRIPTION <text>
#                      [FILE_VERSION <a.b.c.d>] [COMPANY <text>] [LEGAL <text>])
#
# Texts are UTF-8 here and stored as code page 932 (the generated source is
# compiled with -fexec-charset=CP932 like every source of the system).

set(DORV_COMPANY_NAME "DORV 開発グループ")
set(DORV_LEGAL_NOTICE "Copyright (C) DORV 開発グループ。無保証で提供されます。")

function(dorv_version_block target)
  cmake_parse_arguments(ARG "" "DESCRIPTION;FILE_VERSION;COMPANY;LEGAL" "" ${ARGN})
  if(NOT ARG_DESCRIPTION)
    message(FATAL_ERROR "dorv_version_block(${target}): DESCRIPTION is required")
  endif()
  if(NOT ARG_FILE_VERSION)
    set(ARG_FILE_VERSION "${PROJECT_VERSION}.0")
  endif()
  if(NOT ARG_COMPANY)
    set(ARG_COMPANY "${DORV_COMPANY_NAME}")
  endif()
  if(NOT ARG_LEGAL)
    set(ARG_LEGAL "${DORV_LEGAL_NOTICE}")
  endif()
  foreach(text IN ITEMS "${ARG_DESCRIPTION}" "${ARG_FILE_VERSION}" "${ARG_COMPANY}" "${ARG_LEGAL}")
    if(text MATCHES "[\"\\\\]")
      message(FATAL_ERROR "dorv_version_block(${target}): quotes and backslashes cannot be stored: ${text}")
    endif()
  endforeach()

  set(DORV_VB_TARGET "${target}")
  set(DORV_VB_FILE_VERSION "${ARG_FILE_VERSION}")
  set(DORV_VB_COMPANY "${ARG_COMPANY}")
  set(DORV_VB_DESCRIPTION "${ARG_DESCRIPTION}")
  set(DORV_VB_LEGAL "${ARG_LEGAL}")
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_version_block.cpp")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/VersionBlock.cpp.in" "${source}" @ONLY)
  target_sources(${target} PRIVATE "${source}")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "-fexec-charset=CP932")
  endif()
endfunction()
