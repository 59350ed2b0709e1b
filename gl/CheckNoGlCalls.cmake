# Fails when the static library LIBRARY refers to a GL, GLU or GLUT function (an
# undefined symbol glX..., gluX... or glutX..., X a capital). Run after glmath is built.
execute_process(COMMAND ${NM} -u ${LIBRARY} OUTPUT_VARIABLE undefined RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} -u ${LIBRARY} failed")
endif()
string(REGEX MATCHALL "[ \t]U[ \t]+gl(u|ut)?[A-Z][A-Za-z0-9_]*" calls "${undefined}")
if(calls)
  message(FATAL_ERROR "${LIBRARY} must not call GL, but refers to: ${calls}")
endif()
