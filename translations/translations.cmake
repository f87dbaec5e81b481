# The translation files that both faces read, kept by Qt's lupdate, and lupdate's inputs from both
# faces, declared here once: the window's sources (src/ui), the phrase tables both faces say
# (src/phrases), the example maps' names (src/maps/example_maps.cpp) and the page's own texts (web/page_texts.cpp, the page's texts written as C++ for
# lupdate alone). The window compiles them into the program (src/CMakeLists.txt); the page makes
# texts.js from them (web/CMakeLists.txt). Included by the top-level CMake file of the program and
# of the page.
#
# `cmake --build BUILD --target update_translations` brings the files up to date with the
# sources. lupdate keeps every entry: a text that left the sources is marked vanished, never
# deleted, so nothing is lost unseen (a test fails while a committed file differs from what
# lupdate makes of it).
get_filename_component(contournav_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(contournav_translations ${CMAKE_CURRENT_LIST_DIR}/contournav_en.ts)
file(GLOB contournav_translated_sources CONFIGURE_DEPENDS
     ${contournav_root}/src/ui/*.h ${contournav_root}/src/ui/*.cpp
     ${contournav_root}/src/phrases/*.cpp)
list(APPEND contournav_translated_sources ${contournav_root}/src/maps/example_maps.cpp
     ${contournav_root}/web/page_texts.cpp)
set(CONTOURNAV_LUPDATE_OPTIONS "-locations none" CACHE INTERNAL "lupdate's options")
