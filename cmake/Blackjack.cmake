# Shared build settings and the helpers every folder uses to add tests, benchmarks and fuzz targets.

set(BJ_WARNINGS -Wall -Wextra -Wpedantic)
if(BJ_WERROR)
  list(APPEND BJ_WARNINGS -Werror)
endif()

# float-cast-overflow is named on its own: GCC's "undefined" group leaves it out, and a float beyond an
# integer's range cast to that integer is exactly what hostile data files try.
if(BJ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# Android's log library as Debian ships it: header and library in an "android" subfolder.
find_path(ANDROID_LOG_INCLUDE_DIR android/log.h PATH_SUFFIXES android)
find_library(ANDROID_LOG_LIBRARY NAMES log PATH_SUFFIXES android
             PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/android)
if(NOT ANDROID_LOG_INCLUDE_DIR OR NOT ANDROID_LOG_LIBRARY)
  message(FATAL_ERROR "android-liblog-dev is missing: run tools/setup.sh")
endif()
get_filename_component(ANDROID_LOG_LIBDIR ${ANDROID_LOG_LIBRARY} DIRECTORY)
add_library(android_log INTERFACE)
target_include_directories(android_log INTERFACE ${ANDROID_LOG_INCLUDE_DIR})
target_link_libraries(android_log INTERFACE ${ANDROID_LOG_LIBRARY})
target_link_options(android_log INTERFACE "-Wl,-rpath,${ANDROID_LOG_LIBDIR}")

find_package(LibXml2 REQUIRED)
# The command lines of the desktop game and the simulator, and the tests' reading of transcripts.
find_package(CLI11 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(GTest)
if(BJ_BENCH)
  find_package(benchmark)
endif()

# Every target of ours gets the warnings and sees the tree from its root.
function(bj_target_defaults target)
  target_compile_options(${target} PRIVATE ${BJ_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# bj_add_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2)
# A GoogleTest program discovered by CTest. Tests find the repository through BJ_SOURCE_DIR.
function(bj_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT GTest_FOUND)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  bj_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE BJ_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             BJ_BINARY_DIR="${PROJECT_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# bj_add_bench(name SOURCES ... LIBS ...): a Google Benchmark program, run by hand or by tools/bench.sh.
function(bj_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT BJ_BENCH OR NOT benchmark_FOUND)
    return()
  endif()
  add_executable(${name} ${B_SOURCES})
  bj_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE BJ_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()

# bj_add_fuzz(name SOURCES ... LIBS ...): a libFuzzer target named fuzz_<name>, built only with BJ_FUZZ.
# Its seed corpus, when present, lives in fuzz/corpus/<name>/. CI runs every fuzz_* program.
function(bj_add_fuzz name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT BJ_FUZZ)
    return()
  endif()
  add_executable(fuzz_${name} ${F_SOURCES})
  bj_target_defaults(fuzz_${name})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${name} PRIVATE ${F_LIBS})
  target_compile_definitions(fuzz_${name} PRIVATE BJ_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
endfunction()

# Adds every immediate subfolder of the current folder that has a CMakeLists.txt.
function(bj_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
