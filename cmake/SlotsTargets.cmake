include("${CMAKE_CURRENT_LIST_DIR}/TestSuites.cmake")

# slots_expose_headers(TARGET DIR [EXCLUDE SUBFOLDER ...]): TARGET shows the headers of DIR, and
# only those, under their path in src/ ("slot/reels/X.h").
#
# The include root build/include/TARGET/src is a view of src/ with only DIR in it, as a link
# (build/include/slot/src/slot -> src/slot), so `#include "slot/..."` resolves only in targets
# that link `slot`; the layers below arrive through PUBLIC links. Headers keep "src/" in the
# paths the compiler and the tools report. An EXCLUDEd subfolder stays out of the view (a
# library of its own): linking `platform` does not show `platform/sdl`.
function(slots_expose_headers target dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  set(root "${CMAKE_BINARY_DIR}/include/${target}/src")
  file(RELATIVE_PATH spelling "${CMAKE_SOURCE_DIR}/src" "${dir}")
  set(link "${root}/${spelling}")
  get_filename_component(parent "${link}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  # A folder that switched between the two forms below leaves the other one behind: remove it.
  # Removing a tree removes the links in it, not what they point to.
  if(NOT ARG_EXCLUDE)
    if(IS_DIRECTORY "${link}" AND NOT IS_SYMLINK "${link}")
      file(REMOVE_RECURSE "${link}")
    endif()
    file(CREATE_LINK "${dir}" "${link}" SYMBOLIC)
  else()
    # A folder of its own, with a link to each entry of DIR but the excluded ones.
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE "${dir}" "${dir}/*")
    list(REMOVE_ITEM entries ${ARG_EXCLUDE})
    if(IS_SYMLINK "${link}")
      file(REMOVE "${link}")
    endif()
    file(MAKE_DIRECTORY "${link}")
    foreach(entry IN LISTS entries)
      file(CREATE_LINK "${dir}/${entry}" "${link}/${entry}" SYMBOLIC)
    endforeach()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()

# slots_unity_by_folder(TARGET SOURCE ...): with SLOTS_UNITY, TARGET compiles its sources in
# batches of up to eight files of one folder, each batch as one source. Alone, a source of the
# game spends most of its compile reading the same engine and standard headers; in batches they
# are read once a batch, which takes a quarter off the whole build. A batch never spans folders,
# so names in one file's anonymous namespace need only be unique within its folder (the same rule
# as the test folders', which compile whole). Eight keeps enough batches to fill the cores and
# an edit's rebuild short.
option(SLOTS_UNITY "Compile the game's sources in batches of one folder (a faster whole build)" ON)
function(slots_unity_by_folder target)
  if(NOT SLOTS_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes the batched sources for headers of the batch's file and warns when a type with
  # linkage (a routine's coroutine frame) holds one from an anonymous namespace; in a source that
  # is true of every such type and harmless.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  foreach(source IN LISTS ARGN)
    get_filename_component(folder "${source}" DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR batch "${count_${key}} / 8")
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${key}_${batch}")
  endforeach()
endfunction()

# slots_library(NAME DIR [EXCLUDE SUBFOLDER ...] [DEPS ...]): one static library per source folder,
# built from every .cpp in DIR and its subfolders except the EXCLUDEd ones (libraries of their
# own), showing the headers of DIR alone (slots_expose_headers).
function(slots_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${dir}/${ex}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC slots_options ${ARG_DEPS})
    slots_unity_by_folder(${name} ${sources})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE slots_options ${ARG_DEPS})
  endif()
  slots_expose_headers(${name} "${dir}" EXCLUDE ${ARG_EXCLUDE})
endfunction()

# slots_test_suite(FOLDER [DEPS ...] [EXCLUDE SUBFOLDER ...] [PCH_FAMILY sdl]): one GoogleTest executable from
# the .cpp files under tests/FOLDER, except the subfolders that are suites of their own.
function(slots_test_suite folder)
  cmake_parse_arguments(ARG "" "PCH_FAMILY" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${ex}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" target "test_${folder}")
  add_executable(${target} ${sources} "${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp")
  # GoogleTest, GoogleMock and the standard headers the tests use are read once for all suites of
  # one family, not in each test file: in the sanitized build that reading alone is some 3 s of
  # every file's compile, and making the header itself takes as long again. The first suite of a
  # family makes it and the others use it. GCC takes a header only with the same macros, so the
  # suites that compile with SDL's flags (which define _DEFAULT_SOURCE and shape the C library's
  # headers) are a family of their own, PCH_FAMILY sdl; -Winvalid-pch names a suite in the wrong one.
  if(NOT ARG_PCH_FAMILY)
    set(ARG_PCH_FAMILY plain)
  endif()
  get_property(pch_owner GLOBAL PROPERTY SLOTS_TEST_PCH_${ARG_PCH_FAMILY})
  if(pch_owner)
    target_precompile_headers(${target} REUSE_FROM ${pch_owner})
  else()
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <algorithm> <filesystem>
      <functional> <map> <memory> <optional> <set> <string> <vector>)
    set_property(GLOBAL PROPERTY SLOTS_TEST_PCH_${ARG_PCH_FAMILY} ${target})
  endif()
  # The test files of one folder compile together as one source: alone, each spends most of its
  # compile reading the same engine headers and instantiating the same GoogleTest templates. So
  # helpers in the anonymous namespace of a file need names the other files of its folder do not
  # use; a shared helper goes in the folder's rig header. (GCC warns that a test class deriving
  # from a fixture in an anonymous namespace is in a "header": here it is the combined source.)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes the batched sources for headers of the batch's file and warns when a type with
  # linkage (a routine's coroutine frame) holds one from an anonymous namespace; in a source that
  # is true of every such type and harmless.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}/tests" "${source}")
    get_filename_component(folder "${folder}" DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" group)
    set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${group}")
  endforeach()
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    SLOTS_ASSETS_DIR="${SLOTS_ASSETS_DIR}" SLOTS_BUILT_ASSETS_DIR="${SLOTS_BUILT_ASSETS_DIR}"
    SLOTS_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  slots_add_test_suites(${target})
endfunction()
