# Warnings and sanitizers shared by every target of the project.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12's optimiser warns of overlapping copies in plain string
  # concatenation ("#" + std::to_string(n)) in release builds: a known false
  # report of that compiler, fixed in 13.
  target_compile_options(project_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Clang before 19 leaves sized deallocation off; the component heap relies on it.
  target_compile_options(project_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-fsized-deallocation>)
endif()
if(POPCORN_SANITIZE)
  target_compile_options(project_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
if(POPCORN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "POPCORN_FUZZ needs clang (libFuzzer): use the fuzz preset")
  endif()
  # Coverage for libFuzzer in every object; the fuzz targets link the fuzzer itself.
  # Clang 14 cannot emit UBSan's function-type check beside the coverage in
  # some objects ("Cannot represent a difference across sections"): left out.
  target_compile_options(project_options INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

# Helper for test executables: links GoogleTest and registers the cases with CTest.
find_package(GTest QUIET)
function(popcorn_add_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main project_options)
  target_compile_definitions(${name} PRIVATE POPCORN_ASSET_DIR="${POPCORN_ASSET_DIR}")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  include(GoogleTest)
  # POPCORN_TEST_PREFIX (set by the caller) tells apart suites built twice.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "${POPCORN_TEST_PREFIX}"
    PROPERTIES ENVIRONMENT "POPCORN_STRICT=1")
endfunction()

find_package(benchmark QUIET)
function(popcorn_add_bench name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE benchmark::benchmark project_options)
  target_compile_definitions(${name} PRIVATE POPCORN_ASSET_DIR="${POPCORN_ASSET_DIR}")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endfunction()

# Each layer's library exports its own headers only: its include root holds
# a single link, <root>/<layer> -> the layer's folder, so "engine/core/Log.h"
# resolves for whoever links engine while "game/..." does not resolve inside
# engine or zimra (a wrong-way include fails to compile).
function(popcorn_layer_headers target layer)
  set(root ${PROJECT_BINARY_DIR}/include/${layer})
  file(MAKE_DIRECTORY ${root})
  if(NOT IS_SYMLINK ${root}/${layer})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
