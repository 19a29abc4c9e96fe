# Starts the game offscreen with a private home, applies one skin through --dump-controls and
# fails unless the dump reports no error.
# Arguments: -DPROGRAM=<orbelia> -DSKIN=<name> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{XDG_CONFIG_HOME} ${WORK}/config)
set(ENV{XDG_DATA_HOME} ${WORK}/data)
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${PROGRAM} --dump-controls ${WORK}/dump.json --apply-skin ${SKIN}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "orbelia failed: ${failed}")
endif()
file(READ ${WORK}/dump.json dump)
string(JSON error_type TYPE "${dump}" error)
if(NOT error_type STREQUAL "NULL")
  string(JSON error GET "${dump}" error)
  message(FATAL_ERROR "skin ${SKIN}: ${error}")
endif()
string(JSON windows LENGTH "${dump}" windows)
if(NOT windows EQUAL 3)
  message(FATAL_ERROR "the dump holds ${windows} windows")
endif()
file(REMOVE_RECURSE ${WORK})
