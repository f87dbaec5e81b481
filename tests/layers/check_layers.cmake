# The layer graph: which library may include which. Every folder of src/, the page (web/) and
# every tool (tools/<name>/) is one library; a file may include the headers of its own library and
# those of the libraries that its library's line below names, nothing else (a header reached
# through one of those is not an include of the file's own). The link lines of src/, web/ and
# tools/*/CMakeLists.txt are kept to the same list (this check reads includes only).
#
# So the algorithm's two halves know nothing of each other (the walk reads the records that the
# pre-calculation left in the map); the window reaches the importer (the Import command and its
# options dialog) and the example maps by edges of its own, not through the session; the window
# and the tools share the raster-to-QImage adapter below them (qt_image), and neither the page nor
# a tool includes the window's folder. The list itself has no circle (checked below).
#
# Fails when a file includes a library the list does not give it, naming an include that runs
# back up the graph, one of the window's folder from the page or a tool, and any other edge not in
# the list; when src/ includes a tool; when a library without Qt includes Qt; when a file of src/,
# web/ or tools/ includes the tests' helpers; and when a folder of src/ or tools/ is no library of
# the list. Run as
#   cmake -DSOURCE_DIR=<repository> -P check_layers.cmake
cmake_minimum_required(VERSION 3.20)

# uses_<library>: the libraries it may include                   # its folder, its toolkit
set(uses_files "")                                              # src/files
set(uses_map files)                                             # src/map
set(uses_precalc map)                                           # src/precalc
set(uses_nav map)                                               # src/nav
set(uses_canvas map nav)                                        # src/canvas
set(uses_import files map precalc nav)                          # src/import
set(uses_maps map precalc)                                      # src/maps
set(uses_session map precalc nav canvas maps)                   # src/session
set(uses_phrases nav canvas session)                            # src/phrases
set(uses_qt_image files canvas)                                 # src/qt_image   Qt Gui
set(uses_ui map canvas import maps session phrases qt_image)    # src/ui         Qt Widgets
set(uses_app ui)                                                # src/app        Qt Widgets
set(uses_web map import maps session phrases)                   # web/
set(uses_eval files map precalc nav canvas import maps qt_image)  # tools/eval  Qt Gui

set(srcLibraries files map precalc nav canvas import maps session phrases qt_image ui app)
set(toolsLibraries eval)
set(libraries ${srcLibraries} web ${toolsLibraries})
set(qtLibraries qt_image ui app eval)
set(window ui)

# Whether `to` is reachable from `from` along the list's edges (a library reaches itself).
function(reaches from to result)
  set(seen "")
  set(queue ${from})
  while(queue)
    list(POP_FRONT queue current)
    if(current STREQUAL to)
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT current IN_LIST seen)
      list(APPEND seen ${current})
      list(APPEND queue ${uses_${current}})
    endif()
  endwhile()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

set(failures "")

foreach(library IN LISTS libraries)
  foreach(used IN LISTS uses_${library})
    reaches(${used} ${library} circle)
    if(circle)
      list(APPEND failures "the list has a circle: ${library} -> ${used} -> ... -> ${library}")
    endif()
  endforeach()
endforeach()

# The folders on disk: each must be a library of the list, or it would go unchecked.
set(toolFolders "")
foreach(place src tools)
  file(GLOB entries LIST_DIRECTORIES true "${SOURCE_DIR}/${place}/*")
  foreach(entry IN LISTS entries)
    get_filename_component(name "${entry}" NAME)
    if(IS_DIRECTORY "${entry}")
      if(place STREQUAL "tools")
        list(APPEND toolFolders "${name}")
      endif()
      if(NOT name IN_LIST ${place}Libraries)
        list(APPEND failures "${place}/${name}/ is no library of the layer graph")
      endif()
    endif()
  endforeach()
endforeach()

# Checks the includes of the files of one library, named `shown` in the messages.
function(check_library library folder shown)
  set(found "${failures}")
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      if(line MATCHES "\"([a-z_]+)/[^\"]+\"")
        set(used "${CMAKE_MATCH_1}")
        if(used STREQUAL "support")
          list(APPEND found "${file}: ${shown} includes the tests' helpers: ${line}")
        elseif(used IN_LIST toolFolders AND NOT library IN_LIST toolsLibraries)
          list(APPEND found "${file}: ${shown} includes a tool: ${line}")
        elseif(used IN_LIST libraries AND NOT used STREQUAL library
               AND NOT used IN_LIST uses_${library})
          reaches(${used} ${library} above)
          if(above)
            list(APPEND found "${file}: ${shown} includes the layer above it: ${line}")
          elseif(used STREQUAL window)
            list(APPEND found "${file}: ${shown} includes the window's folder ${window}/: ${line}")
          else()
            list(APPEND found "${file}: ${shown} includes ${used}/, an edge not in the list: ${line}")
          endif()
        endif()
      endif()
      if(line MATCHES "<Q[A-Za-z]*>" AND NOT library IN_LIST qtLibraries)
        list(APPEND found "${file}: ${shown} includes Qt: ${line}")
      endif()
    endforeach()
  endforeach()
  set(failures "${found}" PARENT_SCOPE)
endfunction()

foreach(library IN LISTS srcLibraries)
  check_library(${library} src/${library} ${library}/)
endforeach()
check_library(web web web/)
foreach(library IN LISTS toolsLibraries)
  check_library(${library} tools/${library} tools/${library}/)
endforeach()

# Each failure on a line of its own, as it stands (a fatal error's text would be wrapped).
if(failures)
  foreach(failure IN LISTS failures)
    message(NOTICE "${failure}")
  endforeach()
  list(LENGTH failures count)
  message(FATAL_ERROR "Layer check failed: ${count} refused, listed above")
endif()
message(STATUS "Every include is an edge of the layer graph")
