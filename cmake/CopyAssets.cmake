# Copies the run-time folders beside the program. The high-score table is
# player data: an existing Data/scores1.dat is never overwritten.
foreach(folder Beeld Geluid)
  if(EXISTS ${SOURCE}/${folder})
    file(COPY ${SOURCE}/${folder} DESTINATION ${DEST})
  endif()
endforeach()
file(MAKE_DIRECTORY ${DEST}/Data)
if(EXISTS ${SOURCE}/Data/Help.txt)
  file(COPY ${SOURCE}/Data/Help.txt DESTINATION ${DEST}/Data)
endif()
if(NOT EXISTS ${DEST}/Data/scores1.dat)
  file(TOUCH ${DEST}/Data/scores1.dat)
endif()
