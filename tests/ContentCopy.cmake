# What the broken-content checks share: a fresh copy of the shipped assets under ${WORK} to break,
# the edits that break it, and a --check-content run over the copy. Expects BIN, ASSETS and WORK.

# ${WORK} emptied, with a copy of the shipped assets in ${WORK}/assets.
function(fresh_assets_copy)
  file(REMOVE_RECURSE ${WORK})
  file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
endfunction()

# Runs sed SCRIPT in place on the copy's FILE (a path below assets/); WHAT says what it breaks.
function(sed_in_copy file script what)
  execute_process(COMMAND sed -i "${script}" ${WORK}/assets/${file} RESULT_VARIABLE sed_rc)
  if(NOT sed_rc EQUAL 0)
    message(FATAL_ERROR "could not ${what}")
  endif()
endfunction()

# Replaces every match of each REGEX by its REPLACEMENT in the copy's FILE: REGEX REPLACEMENT ...
function(replace_in_copy file)
  file(READ ${WORK}/assets/${file} text)
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs regex replacement)
    string(REGEX REPLACE "${regex}" "${replacement}" text "${text}")
  endwhile()
  file(WRITE ${WORK}/assets/${file} "${text}")
endfunction()

# --check-content over the copy: its exit code and standard output into rc and out, its standard
# error into err.
function(check_copy)
  execute_process(COMMAND ${BIN} --check-content --assets ${WORK}/assets
                  RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE error)
  set(rc "${code}" PARENT_SCOPE)
  set(out "${output}" PARENT_SCOPE)
  set(err "${error}" PARENT_SCOPE)
endfunction()
