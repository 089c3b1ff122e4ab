# Plays one script twice, each run in its own working and data directory, and fails unless the
# two scene trees it dumps are byte for byte the same.
#   cmake -DSLOTS=<game> -DSCRIPT=<file.script> -DDUMP=<name.json> -DWORK=<dir> -P same_seed_twice.cmake
foreach(run a b)
  set(dir "${WORK}/${run}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  execute_process(COMMAND "${SLOTS}" --headless --fps 20 --script "${SCRIPT}" --frames 6000 --data-dir "${dir}/data"
    WORKING_DIRECTORY "${dir}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "run ${run} of ${SCRIPT} failed (${result}):\n${output}")
  endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/a/${DUMP}" "${WORK}/b/${DUMP}"
  RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the two runs of ${SCRIPT} dumped different trees: ${WORK}/a/${DUMP} and ${WORK}/b/${DUMP}")
endif()
