# Coin purchases across a restart: two runs of the game in one data directory (its settings hold
# the development store's unfinished purchases, its folder the embedded server's database).
#   cmake -DSLOTS=<game> -DFIRST=<file.script> -DSECOND=<file.script> -DWORK=<dir> -P shop_round_trip.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")

function(play run script)
  execute_process(COMMAND "${SLOTS}" --headless --fps 20 --width 1280 --height 720 --script "${script}" --frames 200000
    --data-dir "${WORK}/data" WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the ${run} run (${script}) failed (${result}):\n${output}")
  endif()
endfunction()

play(first "${FIRST}")
play(second "${SECOND}")
