# The browser build's libraries, built with emscripten by scripts/web.sh into
# RB_WEB_PREFIX, under the names the native build finds them by.
if(NOT RB_WEB_PREFIX)
  message(FATAL_ERROR "The browser build is made by scripts/web.sh (RB_WEB_PREFIX is not set)")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH ${RB_WEB_PREFIX})
list(PREPEND CMAKE_PREFIX_PATH ${RB_WEB_PREFIX})

find_package(nlohmann_json REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
find_package(box2d REQUIRED CONFIG)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
# SDL2_image reads PNGs with its bundled stb_image and writes them with
# miniz, but its package file still asks for libpng: nothing to link.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
add_library(PkgConfig::SDL2X INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2X PROPERTIES INTERFACE_LINK_LIBRARIES
  "SDL2_ttf::SDL2_ttf-static;SDL2_image::SDL2_image-static;SDL2_mixer::SDL2_mixer-static")

# Headers the browser toolchain's C++ library lacks under their standard names.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web_include)
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The game throws and catches inside itself (content and store errors).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
