# The version users see, made from the project's: cmake -P version_text_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../src/version/version_text.cmake)

# Run again with -DCASE=refused below: this must stop with an error.
if(CASE STREQUAL "refused")
  talvoran_version_text(text 2 100)
  return()
endif()

foreach(case "2;0;;2.00" "2;1;;2.01" "2;10;;2.10" "2;99;;2.99" "3;5;0;3.05" "2;0;1;2.00.1"
        "10;7;;10.07")
  list(GET case 0 major)
  list(GET case 1 minor)
  list(GET case 2 patch)
  list(GET case 3 expected)
  talvoran_version_text(text ${major} ${minor} "${patch}")
  if(NOT text STREQUAL expected)
    message(SEND_ERROR "${major}.${minor}.${patch}: \"${text}\", expected \"${expected}\"")
  endif()
endforeach()

# A minor number of three digits would sort wrongly ("2.100" before "2.99").
execute_process(COMMAND ${CMAKE_COMMAND} -DCASE=refused -P ${CMAKE_CURRENT_LIST_FILE}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(status EQUAL 0)
  message(SEND_ERROR "minor version 100 was accepted")
endif()
