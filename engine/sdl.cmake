# The SDL2 backends of the engine (drawing, text, sound, offscreen pictures), linked as `engine_sdl`.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

# The engine's own glob leaves every sdl_*.cpp to this target. The offscreen renderer sits with the
# director (it draws the director's scene stack) and is named sdl_* for the same reason.
file(GLOB ENGINE_SDL_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/render/sdl_*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/audio/sdl_*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cache/sdl_*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/director/sdl_*.cpp)

add_library(engine_sdl STATIC ${ENGINE_SDL_SOURCES})
bj_target_defaults(engine_sdl)
set_target_properties(engine_sdl PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(engine_sdl PUBLIC engine
  PkgConfig::SDL2 PkgConfig::SDL2_IMAGE PkgConfig::SDL2_TTF PkgConfig::SDL2_MIXER PkgConfig::FONTCONFIG)
# The bundled fallback font, for runs whose assets folder lacks it (a build tree, a test).
target_compile_definitions(engine_sdl PRIVATE
  BJ_BUNDLED_FONT_PATH="${PROJECT_SOURCE_DIR}/assets/fonts/DejaVuSans.ttf")
