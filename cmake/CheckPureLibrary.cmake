# Holds a library to being pure: fails when the static library LIBRARY refers to a GL,
# GLU or GLUT function (an undefined symbol glX..., gluX... or glutX..., X a capital),
# and, when SOURCES names a folder, when a source or header in it includes a header
# of a folder listed in FORBIDDEN (';'-separated, such as "gl/;g3d/;app/") or of GL
# itself ("GL/"). Run after the library is built.
execute_process(COMMAND ${NM} -u ${LIBRARY} OUTPUT_VARIABLE undefined RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} -u ${LIBRARY} failed")
endif()
string(REGEX MATCHALL "[ \t]U[ \t]+gl(u|ut)?[A-Z][A-Za-z0-9_]*" calls "${undefined}")
if(calls)
  message(FATAL_ERROR "${LIBRARY} must not call GL, but refers to: ${calls}")
endif()

if(SOURCES)
  string(REPLACE "," ";" forbidden "${FORBIDDEN}")
  list(APPEND forbidden "GL/")
  file(GLOB files ${SOURCES}/*.h ${SOURCES}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      foreach(folder ${forbidden})
        if(line MATCHES "[<\"]${folder}")
          string(REPLACE "\"" "'" shown "${line}")
          message(FATAL_ERROR "${file} must not include from ${folder}: ${shown}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endif()
