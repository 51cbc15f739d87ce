# Compares the dynamic symbols a library defines with the list of its exports
# (one name a line, # starts a comment), so that nothing is exported by
# accident and nothing promised is missing.
#   cmake -DLIB=<library> -DEXPECTED=<list> -P CheckExports.cmake
execute_process(COMMAND nm -D --defined-only ${LIB}
  OUTPUT_VARIABLE nm_out RESULT_VARIABLE nm_rc)
if(NOT nm_rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIB}")
endif()

string(REPLACE "\n" ";" nm_lines "${nm_out}")
set(actual "")
foreach(line IN LISTS nm_lines)
  if(line MATCHES "^[0-9a-fA-F]* *([A-Za-z]) (.+)$")
    set(kind "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    # An unoptimised build emits weak copies of standard-library templates
    # with the library's default visibility; they are not our interface.
    if(kind MATCHES "^[WV]$" AND name MATCHES "^_Z(N|NK)?St")
      continue()
    endif()
    list(APPEND actual "${name}")
  endif()
endforeach()
list(SORT actual)

file(STRINGS ${EXPECTED} expected_lines)
set(expected "")
foreach(line IN LISTS expected_lines)
  string(STRIP "${line}" line)
  if(line AND NOT line MATCHES "^#")
    list(APPEND expected "${line}")
  endif()
endforeach()
list(SORT expected)

if(NOT actual STREQUAL expected)
  set(extra ${actual})
  list(REMOVE_ITEM extra ${expected})
  set(missing ${expected})
  list(REMOVE_ITEM missing ${actual})
  message(FATAL_ERROR "exported symbols differ from ${EXPECTED}\n  not listed: ${extra}\n  missing: ${missing}")
endif()
list(LENGTH actual n)
message(STATUS "${n} exports as listed")
