# Checkouts in other folders share a compiler cache only when the working folder stays out of its
# hash (with debug info it is in by default; the debug info then names the first one's folder).
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$" AND NOT CMAKE_CXX_COMPILER_LAUNCHER MATCHES ";")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_NOHASHDIR=true
                                  ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# bramblet_library(<target> DEPS <targets...> [TEST_DEPS <targets...>])
# One library per folder: every .cpp below the folder except *_test.cpp, a program's main.cpp and
# the testing/ folder; the *_test.cpp files form the folder's test executable <target>_tests,
# registered with CTest. The testing/ folder holds test support, the library <target>_testing,
# which the tests of this library and of every library above it link (never production code).
function(bramblet_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS" ${ARGN})
  set(testingDir ${CMAKE_CURRENT_SOURCE_DIR}/testing)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(tests ${sources})
  set(testing ${sources})
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "^${testingDir}/")
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  list(FILTER testing INCLUDE REGEX "^${testingDir}/")

  add_library(${target} ${sources})
  set_property(GLOBAL APPEND PROPERTY BRAMBLET_LIBRARIES ${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  bramblet_warnings(${target})
  bramblet_unity(${target} ${BRAMBLET_UNITY_BATCH})

  # The test support reachable from here: this library's own and that of the libraries below.
  set(support "")
  foreach(dep ${ARG_DEPS} ${ARG_TEST_DEPS})
    if(TARGET ${dep})
      get_target_property(below ${dep} BRAMBLET_TESTING)
      if(below)
        list(APPEND support ${below})
      endif()
    endif()
  endforeach()
  if(IS_DIRECTORY ${testingDir})
    if(testing)
      add_library(${target}_testing STATIC ${testing})
      target_link_libraries(${target}_testing PUBLIC ${target} ${support} GTest::gmock)
      # The folder of the test program that runs (see the tests below).
      target_compile_definitions(${target}_testing PRIVATE BRAMBLET_TESTDATA_DIR=".")
      bramblet_warnings(${target}_testing)
      bramblet_unity(${target}_testing ${BRAMBLET_UNITY_BATCH})
    else()
      add_library(${target}_testing INTERFACE)
      target_link_libraries(${target}_testing INTERFACE ${target} ${support} GTest::gmock)
    endif()
    set_property(GLOBAL APPEND PROPERTY BRAMBLET_LIBRARIES ${target}_testing)
    list(PREPEND support ${target}_testing)
  endif()
  list(REMOVE_DUPLICATES support)
  set_property(TARGET ${target} PROPERTY BRAMBLET_TESTING ${support})

  if(tests)
    add_executable(${target}_tests ${tests})
    target_link_libraries(${target}_tests PRIVATE ${target} ${support} ${ARG_TEST_DEPS} GTest::gmock
                          GTest::gtest_main)
    # Test data paths are relative to the library's folder, where the test program starts by
    # moving; no compile sees the absolute folder, so checkouts in other places share a cache.
    set(folderSource ${CMAKE_CURRENT_BINARY_DIR}/${target}_tests_folder.cpp)
    file(CONFIGURE OUTPUT ${folderSource} CONTENT [=[
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {
[[maybe_unused]] const bool kInTestFolder = [] {
  if (chdir("@CMAKE_CURRENT_SOURCE_DIR@") == 0) return true;
  std::perror("@CMAKE_CURRENT_SOURCE_DIR@");
  std::abort();
}();
}  // namespace
]=] @ONLY)
    target_sources(${target}_tests PRIVATE ${folderSource})
    target_compile_definitions(${target}_tests PRIVATE BRAMBLET_TESTDATA_DIR=".")
    bramblet_warnings(${target}_tests)
    bramblet_test_pch(${target}_tests)
    bramblet_unity(${target}_tests ${BRAMBLET_UNITY_TEST_BATCH})
    gtest_discover_tests(${target}_tests DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
endfunction()

# The headers nearly every test parses, compiled once for all test programs. Their compile flags
# match apart from BRAMBLET_TESTDATA_DIR, which the shared header does not see.
function(bramblet_test_pch target)
  if(NOT TARGET bramblet_test_pch)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/bramblet_test_pch.cpp CONTENT "")
    add_library(bramblet_test_pch STATIC ${PROJECT_BINARY_DIR}/bramblet_test_pch.cpp)
    target_link_libraries(bramblet_test_pch PRIVATE
      fmt::fmt spdlog::spdlog nlohmann_json::nlohmann_json GTest::gmock GTest::gtest)
    target_precompile_headers(bramblet_test_pch PRIVATE
      <gmock/gmock.h> <gtest/gtest.h> <nlohmann/json.hpp> <fmt/format.h>)
    bramblet_warnings(bramblet_test_pch)
    bramblet_ccache_pch(bramblet_test_pch)
  endif()
  target_precompile_headers(${target} REUSE_FROM bramblet_test_pch)
  bramblet_ccache_pch(${target})
endfunction()

# ccache caches compiles that use a precompiled header only with these relaxations.
function(bramblet_ccache_pch target)
  get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
  if(launcher MATCHES "ccache")
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${launcher})
  endif()
endfunction()

function(bramblet_unity target batch)
  if(BRAMBLET_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
    # In a batch the sources are included files, so GCC takes a type of a source's anonymous
    # namespace used by a template of another file's header for a header's own type, which it
    # warns of. The same sources compiled one by one (Release) still get the warning.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

function(bramblet_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# bramblet_benchmark(<name> <sources...> DEPS <targets...>)
function(bramblet_benchmark name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS} ${PROJECT_SOURCE_DIR}/bench/allocation_counter.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  bramblet_warnings(${name})
endfunction()

# The libraries `target` may use: the project libraries it links, directly or through them.
function(bramblet_linked_libraries target out)
  get_property(libraries GLOBAL PROPERTY BRAMBLET_LIBRARIES)
  get_target_property(direct ${target} LINK_LIBRARIES)
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  set(pending "")
  foreach(list direct interface)
    if(${list})
      list(APPEND pending ${${list}})
    endif()
  endforeach()
  set(found "")
  while(pending)
    list(POP_FRONT pending dep)
    if(NOT dep IN_LIST libraries OR dep IN_LIST found)
      continue()
    endif()
    list(APPEND found ${dep})
    get_target_property(next ${dep} INTERFACE_LINK_LIBRARIES)
    if(next)
      list(APPEND pending ${next})
    endif()
  endwhile()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The layering test: writes, for every project library and its tests, its folder and the
# libraries it links (see cmake/layering_check.cpp), and checks every include against them. A
# library's folder is its BRAMBLET_LAYER_ROOT property when set; else, for a test-support library
# <lib>_testing made beside <lib>, the testing/ folder there; else the folder that made it.
# A program in BRAMBLET_PROGRAMS is checked like a library whose folder is its
# BRAMBLET_LAYER_ROOT (its main file), against what the program links.
function(bramblet_layering_test)
  get_property(libraries GLOBAL PROPERTY BRAMBLET_LIBRARIES)
  get_property(programs GLOBAL PROPERTY BRAMBLET_PROGRAMS)
  set(manifest "")
  foreach(library ${libraries} ${programs})
    get_target_property(root ${library} BRAMBLET_LAYER_ROOT)
    if(NOT root)
      get_target_property(root ${library} SOURCE_DIR)
      if(library MATCHES "_testing$" AND IS_DIRECTORY ${root}/testing)
        string(REGEX REPLACE "_testing$" "" base ${library})
        if(TARGET ${base})
          get_target_property(baseRoot ${base} SOURCE_DIR)
          if(baseRoot STREQUAL root)
            set(root ${root}/testing)
          endif()
        endif()
      endif()
    endif()
    bramblet_linked_libraries(${library} uses)
    string(APPEND manifest "lib\t${library}\t${root}\t${uses}\n")
    if(TARGET ${library}_tests)
      bramblet_linked_libraries(${library}_tests uses)
      string(APPEND manifest "tests\t${library}\t${library}_tests\t${uses}\n")
    endif()
  endforeach()
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/layering_manifest.txt CONTENT "${manifest}")

  add_executable(layering_check ${PROJECT_SOURCE_DIR}/cmake/layering_check.cpp)
  bramblet_warnings(layering_check)
  add_test(NAME layering COMMAND layering_check ${PROJECT_BINARY_DIR}/layering_manifest.txt
                                 ${PROJECT_SOURCE_DIR})
  # The check itself, on a small tree with one include against the order.
  set(fixture ${PROJECT_SOURCE_DIR}/cmake/testdata/layering)
  add_test(NAME layering_finds_an_upward_include
           COMMAND layering_check ${fixture}/manifest.txt ${fixture})
  set_tests_properties(layering_finds_an_upward_include PROPERTIES PASS_REGULAR_EXPRESSION
    "low/low\\.hpp:3: includes \"high/high\\.hpp\" of high, which low does not link\n1 include")
endfunction()
