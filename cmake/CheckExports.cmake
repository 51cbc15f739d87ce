# Compares the dynamic symbols that a shared library defines with a list of
# names (one a line; blank lines and lines starting with # are skipped).
# Usage: cmake -DLIB=lib.so -DEXPECTED=exports.txt [-DNM=nm] -P CheckExports.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT NM)
  set(NM nm)
endif()

execute_process(COMMAND ${NM} -D --defined-only ${LIB}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIB}")
endif()

string(REPLACE "\n" ";" symbols "${symbols}")
set(actual)
foreach(line IN LISTS symbols)
  if(line MATCHES "^[0-9a-fA-F]* *[A-Za-z] ([^ ]+)$")
    list(APPEND actual "${CMAKE_MATCH_1}")
  endif()
endforeach()

file(STRINGS ${EXPECTED} lines)
set(expected)
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line AND NOT line MATCHES "^#")
    list(APPEND expected "${line}")
  endif()
endforeach()

list(SORT actual)
list(REMOVE_DUPLICATES actual)
list(SORT expected)
# Names of list `a` that list `b` lacks.
function(names_missing out a b)
  set(result)
  foreach(name IN LISTS ${a})
    if(NOT name IN_LIST ${b})
      list(APPEND result ${name})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

names_missing(missing expected actual)
names_missing(extra actual expected)
if(missing OR extra)
  message(FATAL_ERROR "exports of ${LIB} differ from ${EXPECTED}\n  missing: ${missing}\n  extra: ${extra}")
endif()
message(STATUS "${LIB} exports exactly the ${EXPECTED} list")
