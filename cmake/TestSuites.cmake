# slots_add_test_suites(TARGET): one CTest test per GoogleTest suite of TARGET, named like the suite
# ("SpinCycle", "SevenMachines/GameAgreement").
#
# A test per case would start the executable once per case: in the sanitized build each start
# maps the shadow memory and loads a binary of some 100 MB, about 0.2 s before the first line of
# a test, which over a thousand cases was a third of CI's test time on two cores. A suite shares
# its fixture's code and usually its cost, so it is the unit that keeps both the starts few and
# the parallel runs balanced. A failing suite's output names the failed cases.
#
# The suites are listed after each link (the list changes with the code, not with the configure),
# into a file CTest includes, as GoogleTest's own discovery does for cases.
function(slots_add_test_suites target)
  set(prefix "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(listed "${prefix}_suites.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -D "EXECUTABLE=$<TARGET_FILE:${target}>" -D "OUTPUT=${listed}"
      -D "WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}" -P "${CMAKE_SOURCE_DIR}/cmake/ListTestSuites.cmake"
    BYPRODUCTS "${listed}"
    VERBATIM)
  file(WRITE "${prefix}_include.cmake"
    "if(EXISTS \"${listed}\")\n  include(\"${listed}\")\nelse()\n  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${prefix}_include.cmake")
endfunction()
