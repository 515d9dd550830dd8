# The settings form's choices are stored outside the save record, survive a restart and reach
# the mixer; muting silences the mixer without forgetting the volumes; Esc closes the form.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(WRITE ${WORK}/first.txt [=[
wait 3
tap Main_View/Btn_Setting
wait 0.5
expect-shown Main_Setting
expect-state mixer.music 80
tap Main_Setting/Btn_MusicDown
tap Main_Setting/Btn_MusicDown
tap Main_Setting/Btn_SoundDown
tap Main_Setting/Btn_Battery
wait 0.2
expect-text Main_Setting/Text_Music 60%
expect-state mixer.music 60
expect-state mixer.effects 90
expect-state settings.bBatteryMode true
back
wait 0.5
expect-hidden Main_Setting
quit
]=])
file(WRITE ${WORK}/second.txt [=[
wait 3
expect-state settings.nMusicVolume 60
expect-state settings.bBatteryMode true
expect-state mixer.music 60
tap Main_View/Btn_Setting
wait 0.5
tap Main_Setting/Btn_Mute
wait 0.2
expect-state mixer.music 0
expect-state mixer.effects 0
expect-state settings.nMusicVolume 60
expect-text Main_Setting/Btn_Mute 已开启
tap Main_Setting/Btn_Stats
wait 0.5
expect-shown Main_Stats
back
wait 0.5
expect-hidden Main_Stats
expect-shown Main_Setting
quit
]=])
# Both runs start at the same wall-clock moment, so the second one finds no time away and no
# offline dialog covers the settings button, however slowly the build runs.
foreach(run first second)
  execute_process(COMMAND ${BIN} --headless --data-dir ${WORK}/data --seed 8 --clock "2026-12-23 10:00:00"
                          --script ${WORK}/${run}.txt
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${run} run: exit ${rc}\n${out}")
  endif()
endforeach()
