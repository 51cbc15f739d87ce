# Checks that every include runs downhill: a folder includes only from itself
# and the folders below it, and a folder's tests also from testing/, never
# from another folder's tests (the editor's test folders share their
# fixtures downhill). The include folders of each target allow no more, but a
# folder added to them by mistake would let an include run uphill unnoticed.
#
# The folders beside the chain stand on what they serve, and no higher:
# - tools/mksample writes the game's files with the loader's own records and
#   writer (partsdata/, header only) and the platform's text helpers;
#   tools/mksplash paints with Qt alone.
# - fuzz/ reads every file through the libraries' static cores (akdata/,
#   wpdata/): the fuzz build has no Qt and compiles converted copies of the
#   platform and those cores only.
# - bench/ times the shipped code as a player meets it, up to the editor's
#   windows (editor/forms/), never through the tests' helpers (testing/),
#   whose stand-ins would time something other than the program.
# - cmake/ holds the pedantic build of the record headers.
#
# The build checks each folder on its own, again only when one of its
# sources, the set of headers or this file has changed (a stamp per folder),
# and every target that compiles waits for it: an uphill include fails
# `cmake --build` before anything is compiled. A target that compiles sources
# of a folder the table lacks stops the configuration. The test `layering`
# checks every folder at once:
#
#   cmake -DROOT=<source folder> [-DFOLDER=<folder>] -P cmake/CheckLayering.cmake

# Before the functions: they keep the policies they were made under.
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# The table, in the caller's scope: `folders`, and for each folder
# `allowed_<folder>`, what it may include from.
macro(layering_table)
  # Each folder with the folders right below it; the check closes the list.
  set(layers
    "platform:"
    "platform/qt:platform"
    "resources:platform"
    "partsdata:platform"
    "akdata:partsdata,resources"
    "wpdata:akdata"
    "wpdata/qt:wpdata,platform/qt"
    "editor/core:wpdata,platform/qt"
    "conf:editor/core"
    "editor/controls:editor/core"
    "editor/forms:editor/controls"
    "editor:editor/forms"
    "testing:partsdata"
    "testing/qt:testing,platform/qt"
    # Beside the chain.
    "tools/mksample:partsdata"
    "tools/mksplash:"
    "fuzz:akdata,wpdata"
    "bench:editor/forms"
    "cmake:wpdata")
  # A test folder, with the folder whose tests it holds.
  set(test_folders
    "platform/tests:platform"
    "platform/qt/tests:platform/qt"
    "partsdata/tests:partsdata"
    "akdata/tests:akdata"
    "wpdata/tests:wpdata"
    "wpdata/tests/qt:wpdata/qt"
    "conf/tests:conf"
    "editor/tests:editor/core"
    "editor/tests/core:editor/core"
    "editor/tests/core/fixtures:editor/core"
    "editor/tests/controls:editor/controls"
    "editor/tests/forms:editor/forms"
    "editor/tests/forms/fixtures:editor/forms"
    "tools/tests:tools/mksample")

  set(folders "")
  foreach(entry IN LISTS layers)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 folder)
    list(LENGTH parts n)
    set(below "")
    if(n GREATER 1)
      list(GET parts 1 below)
      string(REPLACE "," ";" below "${below}")
    endif()
    set(below_${folder} ${below})
    list(APPEND folders ${folder})
  endforeach()

  foreach(folder IN LISTS folders)
    layering_close_below(${folder} allowed)
    set(allowed_${folder} ${folder} ${allowed})
  endforeach()

  # The editor's test folders share their fixtures downhill; the forms' tests
  # bind the recording stand-in of their fixtures folder.
  set(shared_tests_editor/tests/core editor/tests)
  set(shared_tests_editor/tests/controls editor/tests editor/tests/core)
  set(shared_tests_editor/tests/forms editor/tests editor/tests/core editor/tests/controls
    editor/tests/forms/fixtures)
  set(test_folder_names "")
  foreach(entry IN LISTS test_folders)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 folder)
    list(GET parts 1 owner)
    # A folder's tests: their own, what the folder may include and the shared
    # testing folders.
    set(allowed_${folder} ${folder} ${allowed_${owner}} ${shared_tests_${folder}} testing testing/qt)
    list(APPEND test_folder_names ${folder})
  endforeach()
  # A test folder's subfolder (wpdata/tests/qt) shares its fixtures.
  foreach(folder IN LISTS test_folder_names)
    cmake_path(GET folder PARENT_PATH parent)
    if(parent IN_LIST test_folder_names)
      list(APPEND allowed_${folder} ${parent})
    endif()
  endforeach()
  list(APPEND folders ${test_folder_names})
endmacro()

# Everything below a folder.
function(layering_close_below folder out_var)
  set(result "")
  set(todo ${below_${folder}})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST result)
      list(APPEND result ${next})
      list(APPEND todo ${below_${next}})
    endif()
  endwhile()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()

# The includes of one folder's sources that it may not make, each said with
# the rule it breaks.
function(layering_violations folder out_var)
  set(violations "")
  list(JOIN allowed_${folder} ", " rule)
  file(GLOB sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
      get_filename_component(name ${included} NAME)
      if(included MATCHES "/")
        # A path: the folder it names, from the including file or from a
        # folder on the include path.
        set(from "")
        foreach(base IN ITEMS ${folder} ${folders})
          if(NOT from AND EXISTS "${ROOT}/${base}/${included}")
            cmake_path(SET resolved NORMALIZE "${base}/${included}")
            cmake_path(GET resolved PARENT_PATH from)
          endif()
        endforeach()
        set(candidates ${from})
      elseif(EXISTS "${ROOT}/${folder}/${included}")
        set(candidates ${folder})
      else()
        set(candidates ${holders_${name}})
      endif()
      if(NOT candidates)
        continue()  # a system, Qt, GoogleTest or generated header
      endif()
      set(ok FALSE)
      foreach(candidate IN LISTS candidates)
        if(candidate IN_LIST allowed_${folder})
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        file(RELATIVE_PATH shown ${ROOT} ${source})
        list(JOIN candidates ", " candidates)
        list(APPEND violations
          "${shown} includes \"${included}\" from ${candidates}, but ${folder} includes only from ${rule}")
      endif()
    endforeach()
  endforeach()
  set(${out_var} ${violations} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  layering_table()
  if(DEFINED FOLDER)
    if(NOT FOLDER IN_LIST folders)
      message(FATAL_ERROR "The include check knows no folder ${FOLDER}")
    endif()
    set(checked ${FOLDER})
  else()
    set(checked ${folders})
  endif()

  # Which folders hold a header of each name.
  foreach(folder IN LISTS folders)
    file(GLOB headers "${ROOT}/${folder}/*.h")
    foreach(header IN LISTS headers)
      get_filename_component(name ${header} NAME)
      list(APPEND holders_${name} ${folder})
    endforeach()
  endforeach()

  set(violations "")
  foreach(folder IN LISTS checked)
    layering_violations(${folder} found)
    list(APPEND violations ${found})
  endforeach()
  if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "Includes that run uphill or across into another folder's tests:\n  ${text}")
  endif()
  if(NOT DEFINED FOLDER)
    list(LENGTH folders count)
    message(STATUS "Every include of ${count} folders runs downhill")
  endif()
  return()
endif()

# Every target of a folder of the build and of the folders added below it.
function(layering_targets dir out_var)
  get_property(result DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    layering_targets(${subdir} more)
    list(APPEND result ${more})
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()

# Checks the includes in the build, and adds the test `layering`. Call it
# last in the top folder, once every target exists.
function(dorv_layering_check)
  layering_table()
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
  set(stamp_dir ${CMAKE_BINARY_DIR}/layering)

  set(source_list "")
  foreach(folder IN LISTS folders)
    file(GLOB sources_${folder} CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    foreach(source IN LISTS sources_${folder})
      string(APPEND source_list "${source}\n")
    endforeach()
  endforeach()
  # An include names whichever folder holds its header, so a header added or
  # removed anywhere checks every folder again; so does any source added,
  # since one moved or copied in keeps its old time and would not be newer
  # than its folder's stamp. The list is written only when it changes.
  set(sources_seen ${stamp_dir}/sources.txt)
  file(CONFIGURE OUTPUT ${sources_seen} CONTENT "${source_list}" @ONLY)

  set(stamps "")
  foreach(folder IN LISTS folders)
    string(REPLACE "/" "." stamp ${folder})
    set(stamp ${stamp_dir}/${stamp}.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DFOLDER=${folder} -P ${script}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${sources_${folder}} ${sources_seen} ${script}
      COMMENT "Checking the includes of ${folder}/"
      VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(layering ALL DEPENDS ${stamps})

  layering_targets(${PROJECT_SOURCE_DIR} targets)
  set(unknown "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    add_dependencies(${target} layering)
    get_target_property(target_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<")
        continue()
      endif()
      get_filename_component(source ${source} ABSOLUTE BASE_DIR ${target_dir})
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${source} NORMALIZE generated)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${source} NORMALIZE ours)
      if(generated OR NOT ours)
        continue()
      endif()
      file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${source})
      cmake_path(GET folder PARENT_PATH folder)
      if(NOT folder IN_LIST folders)
        list(APPEND unknown ${folder})
        list(APPEND compiled_by_${folder} ${target})
      endif()
    endforeach()
  endforeach()
  if(unknown)
    list(REMOVE_DUPLICATES unknown)
    set(text "")
    foreach(folder IN LISTS unknown)
      list(REMOVE_DUPLICATES compiled_by_${folder})
      list(JOIN compiled_by_${folder} ", " by)
      string(APPEND text "\n  ${folder}/ (compiled by ${by})")
    endforeach()
    message(FATAL_ERROR "The include check does not know these folders; give each its place "
      "in the table of ${script}:${text}")
  endif()

  add_test(NAME layering COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${script})
endfunction()
