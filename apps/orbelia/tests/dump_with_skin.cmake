# dump_with_skin(<program> <skin> <work> <working folder> <out var>): starts the game offscreen
# with a private home under <work>, applies <skin> through --dump-controls from <working folder>
# and sets <out var> to the dump's JSON. Fails when the game fails or the skin did not apply.
function(dump_with_skin program skin work folder out)
  set(ENV{HOME} ${work}/home)
  set(ENV{XDG_CONFIG_HOME} ${work}/config)
  set(ENV{XDG_DATA_HOME} ${work}/data)
  set(ENV{QT_QPA_PLATFORM} offscreen)
  execute_process(COMMAND ${program} --dump-controls ${work}/dump.json --apply-skin ${skin}
                  WORKING_DIRECTORY ${folder} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "orbelia failed: ${failed}")
  endif()
  file(READ ${work}/dump.json dump)
  string(JSON error_type TYPE "${dump}" error)
  if(NOT error_type STREQUAL "NULL")
    string(JSON error GET "${dump}" error)
    message(FATAL_ERROR "skin ${skin} did not apply: ${error}")
  endif()
  set(${out} "${dump}" PARENT_SCOPE)
endfunction()
