# Starts the game offscreen with a private home, applies one skin through --dump-controls and
# fails unless the dump reports no error.
# Arguments: -DPROGRAM=<orbelia> -DSKIN=<name> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/dump_with_skin.cmake)
dump_with_skin(${PROGRAM} ${SKIN} ${WORK} ${WORK} dump)
string(JSON windows LENGTH "${dump}" windows)
if(NOT windows EQUAL 3)
  message(FATAL_ERROR "the dump holds ${windows} windows")
endif()
file(REMOVE_RECURSE ${WORK})
