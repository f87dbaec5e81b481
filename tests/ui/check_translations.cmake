# Fails when lupdate, run over the same sources and with the same options as the
# update_translations target, would change the committed .ts file: a text added to the sources
# without its translation (lupdate adds it unfinished), or a text gone from them (lupdate marks it
# vanished). lupdate works on a copy; the committed file is never touched. Run as
#   cmake -DPROJECT=<the target's lupdate project .cmake> -DTS_FILE=<the .ts file>
#         -DLUPDATE=<lupdate> -DGENERATOR=<Qt's GenerateLUpdateProject.cmake>
#         -DOPTIONS=<lupdate options> -DWORK=<scratch folder> [-DDROP_ONE_ENTRY=ON]
#         -P check_translations.cmake
# DROP_ONE_ENTRY checks a copy of the .ts file with its first entry taken out instead: the check
# must fail on it.
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(READ "${TS_FILE}" committed)
if(DROP_ONE_ENTRY)
  string(FIND "${committed}" "    <message>" first)
  string(FIND "${committed}" "    </message>\n" last)
  math(EXPR after "${last} + 15")
  string(SUBSTRING "${committed}" 0 ${first} head)
  string(SUBSTRING "${committed}" ${after} -1 tail)
  set(committed "${head}${tail}")
endif()
file(WRITE "${WORK}/checked.ts" "${committed}")

# The target's project, its translation replaced by the copy.
include("${PROJECT}")
file(WRITE "${WORK}/project.cmake"
     "set(lupdate_project_file \"${lupdate_project_file}\")\n"
     "set(lupdate_include_paths \"${lupdate_include_paths}\")\n"
     "set(lupdate_sources \"${lupdate_sources}\")\n"
     "set(lupdate_translations \"${WORK}/checked.ts\")\n")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DIN_FILE=${WORK}/project.cmake"
                        "-DOUT_FILE=${WORK}/project.json" -P "${GENERATOR}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Could not write the lupdate project")
endif()
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND "${LUPDATE}" -project "${WORK}/project.json" ${options}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${out}${err}")
endif()

file(READ "${WORK}/checked.ts" updated)
if(NOT updated STREQUAL committed)
  # The entries that lupdate would add or mark as gone, to say what is wrong.
  file(STRINGS "${WORK}/checked.ts" lines ENCODING UTF-8)
  set(report "")
  set(source "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<source>(.*)</source>")
      set(source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "type=\"(unfinished|vanished)\"")
      string(APPEND report "\n  ${CMAKE_MATCH_1}: ${source}")
    endif()
  endforeach()
  message(FATAL_ERROR "The translation file differs from what lupdate makes of the sources "
                      "(run the update_translations target and translate):${report}")
endif()
message(STATUS "The translation file is what lupdate makes of the sources")
