# A game started without --server-url on an empty data directory serves itself: the embedded
# server starts, creates its database there, and the client's requests reach it over HTTP. A
# second start on the same directory finds the first one's member (its registration is refused
# as taken), so the accounts live in that file.
#   cmake -DSLOTS=<game> -DSCRIPT=<network_example.script> -DWORK=<dir> -P embedded_server.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(expect_in text what)
  string(FIND "${log}" "${text}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${what}: no line with '${text}' in ${WORK}/data/slots.log:\n${log}")
  endif()
endfunction()

foreach(run first second)
  execute_process(COMMAND "${SLOTS}" --headless --script "${SCRIPT}" --frames 20000 --data-dir "${WORK}/data"
    WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the ${run} run of ${SCRIPT} failed (${result}):\n${output}")
  endif()
  file(READ "${WORK}/data/slots.log" log)
  expect_in("The embedded game server listens at http://127.0.0.1:" "the ${run} run started no embedded server")
  if(NOT EXISTS "${WORK}/data/server.sqlite")
    message(FATAL_ERROR "the ${run} run left no server.sqlite in ${WORK}/data")
  endif()
  expect_in("server: 127.0.0.1 POST /AllLobbyinfo 200" "the room list did not reach the server")
  expect_in("[Log] []" "the empty room list was not answered")
  if(run STREQUAL "first")
    expect_in("server: 127.0.0.1 POST /InsertMember 200" "the registration was not answered 200")
    expect_in("\"emailaddress\":\"luckycat@example.com\"" "the registration's answer is not the member")
  else()
    expect_in("server: 127.0.0.1 POST /InsertMember 409" "the second start did not find the first one's member")
    expect_in("InsertMember answered 409" "the client did not see the refusal")
  endif()
endforeach()
