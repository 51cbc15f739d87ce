# Checks that every include runs downhill: a folder includes only from itself
# and the folders below it, and a folder's tests also from testing/, never
# from another folder's tests (the editor's test folders share their
# fixtures downhill). The include folders of each target allow no more, but a
# folder added to them by mistake would let an include run uphill unnoticed.
#
#   cmake -DROOT=<source folder> -P cmake/CheckLayering.cmake
cmake_minimum_required(VERSION 3.25)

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
  "testing/qt:testing,platform/qt")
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
  "editor/tests/controls:editor/controls"
  "editor/tests/forms:editor/forms")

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

# Everything below a folder.
function(close_below folder out_var)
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

foreach(folder IN LISTS folders)
  close_below(${folder} allowed)
  set(allowed_${folder} ${folder} ${allowed})
endforeach()

# The editor's test folders share their fixtures downhill.
set(shared_tests_editor/tests/core editor/tests)
set(shared_tests_editor/tests/controls editor/tests editor/tests/core)
set(shared_tests_editor/tests/forms editor/tests editor/tests/core editor/tests/controls)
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

# Which folders hold a header of each name.
foreach(folder IN LISTS folders)
  file(GLOB headers "${ROOT}/${folder}/*.h")
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    list(APPEND holders_${name} ${folder})
  endforeach()
endforeach()

set(violations "")
foreach(folder IN LISTS folders)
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
        string(REPLACE ";" ", " candidates "${candidates}")
        list(APPEND violations "${shown} includes ${included} from ${candidates}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes that run uphill or across into another folder's tests:\n  ${text}")
endif()
list(LENGTH folders count)
message(STATUS "Every include of ${count} folders runs downhill")
