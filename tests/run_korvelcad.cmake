# Runs korvelcad with a script (cmake -P) and checks status and output; used
# by korvel_script_test.
execute_process(
  COMMAND ${KORVELCAD} ${ARGS} --script ${SCRIPT}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
# LOG names a file that keeps what korvelcad printed, for checkers that read
# the values a dialog showed.
if(LOG)
  file(WRITE ${LOG} "${out}")
endif()
set(failed FALSE)
if(EXPECT_EXIT EQUAL 0)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "exit status ${status}, expected 0")
    set(failed TRUE)
  endif()
elseif(status EQUAL 0)
  message(SEND_ERROR "exit status 0, expected a failure")
  set(failed TRUE)
endif()
foreach(re ${EXPECT_STDOUT})
  if(NOT out MATCHES "${re}")
    message(SEND_ERROR "standard output does not match: ${re}")
    set(failed TRUE)
  endif()
endforeach()
foreach(re ${REJECT_STDOUT})
  if(out MATCHES "${re}")
    message(SEND_ERROR "standard output matches: ${re}")
    set(failed TRUE)
  endif()
endforeach()
foreach(re ${EXPECT_STDERR})
  if(NOT err MATCHES "${re}")
    message(SEND_ERROR "standard error does not match: ${re}")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "--- stdout ---\n${out}\n--- stderr ---\n${err}")
endif()
