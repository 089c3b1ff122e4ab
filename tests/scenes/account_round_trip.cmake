# A new player's account end to end, in two runs of the game that share only the game server's
# database: the first, from an empty data directory, registers, signs in, plays and returns to
# the lobby; the second, from a fresh data directory holding nothing but a copy of that database,
# signs in and finds the same coins, level and progress.
# With -DSAME_DEVICE=ON the second run is the same device started again: it plays in the first's
# data directory (settings and database as the first left them).
#   cmake -DSLOTS=<game> -DFIRST=<file.script> -DSECOND=<file.script> -DWORK=<dir> [-DSAME_DEVICE=ON]
#         -P account_round_trip.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/first/data" "${WORK}/second/data")

function(play run script)
  execute_process(COMMAND "${SLOTS}" --headless --fps 20 --width 1280 --height 720 --script "${script}" --frames 200000
    --data-dir "${WORK}/${run}/data" WORKING_DIRECTORY "${WORK}/${run}" RESULT_VARIABLE result
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the ${run} run (${script}) failed (${result}):\n${output}")
  endif()
endfunction()

play(first "${FIRST}")
if(SAME_DEVICE)
  file(REMOVE_RECURSE "${WORK}/second")
  file(COPY "${WORK}/first/" DESTINATION "${WORK}/second")
  play(second "${SECOND}")
  return()
endif()
# The embedded server keeps its database in the data directory; the game has ended, so the files
# are complete and may be copied.
file(GLOB database "${WORK}/first/data/server.sqlite*")
if(NOT database)
  message(FATAL_ERROR "the first run left no server database in ${WORK}/first/data")
endif()
file(COPY ${database} DESTINATION "${WORK}/second/data")
play(second "${SECOND}")
