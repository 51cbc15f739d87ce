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

# A library of the system, `target`, built from its static core
# `target`_core: the given sources with the folder on the include path,
# linking LIBS (the object libraries among them become part of it), with its
# version block and exactly the exports of the folder's exports.txt.
function(dorv_system_library target)
  cmake_parse_arguments(ARG "" "DESCRIPTION" "SOURCES;LIBS" ${ARGN})
  add_library(${target}_core STATIC ${ARG_SOURCES})
  dorv_library_core(${target}_core)
  target_include_directories(${target}_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target}_core PUBLIC ${ARG_LIBS})
  dorv_shared_library(${target} ${target}_core)
  dorv_version_block(${target} DESCRIPTION "${ARG_DESCRIPTION}")
  dorv_library_exports(${target} ${CMAKE_CURRENT_SOURCE_DIR}/exports.txt)
endfunction()

# One GoogleTest executable per folder, registered with CTest. Its main()
# (testing/TestMain.cpp) sets the data folders the tests read: the sample
# database the build makes, its full-size twin, the folder's fixtures and the
# build folder. ENVIRONMENT adds variables (NAME=value) that main() sets as
# well. (A list of variables in the ENVIRONMENT property does not survive test
# discovery, hence the compile definitions and the generated list.)
function(dorv_test_suite name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  set(env_source ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cpp)
  set(env_entries "")
  foreach(entry IN LISTS ARG_ENVIRONMENT)
    string(REPLACE "\\" "\\\\" entry "${entry}")
    string(REPLACE "\"" "\\\"" entry "${entry}")
    string(APPEND env_entries "    u8\"${entry}\",\n")
  endforeach()
  file(CONFIGURE OUTPUT ${env_source} CONTENT
    "// Generated: the environment of ${name}.\nextern const char* const kTestSuiteEnvironment[] = {\n${env_entries}    nullptr};\n"
    @ONLY)
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/testing/TestMain.cpp ${env_source})
  dorv_target_defaults(${name})
  target_compile_definitions(${name} PRIVATE
    "DORV_SAMPLE_DIR_DEFAULT=u8\"${CMAKE_BINARY_DIR}/sample\""
    "DORV_SAMPLE_FULL_DIR_DEFAULT=u8\"${CMAKE_BINARY_DIR}/sample-full\""
    "DORV_TEST_DATA_DEFAULT=u8\"${CMAKE_CURRENT_SOURCE_DIR}/tests/data\""
    "DORV_BUILD_DIR_DEFAULT=u8\"${CMAKE_BINARY_DIR}\"")
  if(DORV_SANITIZE)
    target_compile_definitions(${name} PRIVATE
      "DORV_LSAN_SUPPRESSIONS=u8\"${PROJECT_SOURCE_DIR}/testing/lsan.supp\"")
  endif()
  # testing/: the helpers every suite shares (TestFiles.h, ScriptedPresenter.h).
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/testing)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60)
endfunction()

# A library exports exactly the names of its list (one a line, # comments).
# Hidden visibility alone leaves the weak copies of standard-library templates
# visible (the standard headers mark namespace std default), so a version
# script made from the list keeps everything else local, and a test compares
# the library's dynamic symbols with the list.
function(dorv_library_exports target list)
  file(STRINGS ${list} export_lines)
  set(version_script "{\n  global:\n")
  foreach(line IN LISTS export_lines)
    string(STRIP "${line}" line)
    if(line AND NOT line MATCHES "^#")
      string(APPEND version_script "    ${line};\n")
    endif()
  endforeach()
  string(APPEND version_script "  local: *;\n};\n")
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  file(CONFIGURE OUTPUT ${map} CONTENT "${version_script}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  target_link_options(${target} PRIVATE -Wl,--version-script=${map})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
  add_test(NAME ${target}_exports
    COMMAND ${CMAKE_COMMAND} -DLIB=$<TARGET_FILE:${target}> -DEXPECTED=${list}
            -DNM=${CMAKE_NM} -P ${PROJECT_SOURCE_DIR}/cmake/CheckExports.cmake)
endfunction()
