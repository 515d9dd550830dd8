# The sprites made in code are painted once: a first run that takes a picture paints them and
# keeps them in the data folder's sprite cache, a second run reads them all back and paints none,
# and draws the same picture. A damaged cache only means painting again; the run after that reads
# the rewritten cache. A run that takes no picture makes no sprite at all.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(look "set-save bGuideFinish true\nwait 2.5\nexpect-shown Main_View\n")
file(WRITE ${WORK}/paint.txt "${look}screenshot first.png\nexpect-state-min sprites.painted 10\nexpect-state sprites.cached 0\nquit\n")
file(WRITE ${WORK}/read.txt "${look}screenshot again.png\nexpect-state sprites.painted 0\nexpect-state-min sprites.cached 10\nquit\n")
file(WRITE ${WORK}/blind.txt "${look}expect-state sprites.painted 0\nexpect-state sprites.cached 0\nquit\n")
function(run script)
  execute_process(COMMAND ${BIN} --headless --data-dir ${WORK} --fresh --seed 3 --clock "2026-12-24 10:00:00"
                          --script ${WORK}/${script}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "herocircle --script ${script}: exit ${rc}\n${out}\n${err}")
  endif()
endfunction()

run(blind.txt)
if(EXISTS ${WORK}/sprites.cache)
  message(FATAL_ERROR "a run without pictures wrote a sprite cache")
endif()
run(paint.txt)
if(NOT EXISTS ${WORK}/sprites.cache)
  message(FATAL_ERROR "the first run with a picture left no sprite cache")
endif()
run(read.txt)
file(SHA256 ${WORK}/first.png first)
file(SHA256 ${WORK}/again.png again)
if(NOT first STREQUAL again)
  message(FATAL_ERROR "the picture drawn from cached sprites differs from the painted one")
endif()

# Damage (the unit tests cut and flip single bytes): a file of text, and one that starts like a
# cache and then goes wrong.
foreach(damaged "not a sprite cache\n" "HCSPRITE and then nothing that makes sense")
  file(WRITE ${WORK}/sprites.cache "${damaged}")
  run(paint.txt)
  run(read.txt)
endforeach()
