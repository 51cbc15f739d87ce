# Compiler settings shared by every target of the project.
#
# Every char literal in the system is code page 932: sources are UTF-8 and g++
# re-encodes their literals, so "%-16s" pads by the bytes the game counts.
# clang only knows UTF-8 as execution set; a clang build (the fuzz targets)
# drops the flag, which changes only which input bytes match Japanese literals.

set(DORV_COMMON_WARNINGS -Wall -Wextra)
if(DORV_WERROR)
  list(APPEND DORV_COMMON_WARNINGS -Werror)
endif()

if(DORV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

function(dorv_target_defaults target)
  target_compile_options(${target} PRIVATE ${DORV_COMMON_WARNINGS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fexec-charset=CP932)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
endfunction()

# A shared library of the system: hidden by default, exports marked one by one,
# and -Bsymbolic so that its own calls never bind to a same-named symbol of
# the other library (both carry the parts-data loader).
#
# The library is built from a static core (compiled hidden, position
# independent) that the unit tests link as well, so tests reach internal
# functions without widening the exported list.
function(dorv_library_core core)
  dorv_target_defaults(${core})
  set_target_properties(${core} PROPERTIES
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

function(dorv_shared_library target core)
  add_library(${target} SHARED ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${core}>")
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic)
  if(NOT DORV_SANITIZE)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# One GoogleTest executable per folder, registered with CTest. ENVIRONMENT
# adds variables (NAME=value) to the tests' environment.
function(dorv_test_suite name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  dorv_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set(env "LANG=C" "DORV_SAMPLE_DIR=${CMAKE_BINARY_DIR}/sample" "DORV_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
      ${ARG_ENVIRONMENT})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "${env}"
    DISCOVERY_TIMEOUT 60)
endfunction()
