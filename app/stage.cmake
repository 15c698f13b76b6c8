# Copies what the game reads at run time next to the executable. The save folder Data/ is
# made, never emptied: a saved game survives a rebuild.
file(MAKE_DIRECTORY ${STAGE}/Beeld ${STAGE}/Data)
file(COPY ${ASSETS}/Beeld/ DESTINATION ${STAGE}/Beeld)
if(EXISTS ${ASSETS}/Geluid)
  file(COPY ${ASSETS}/Geluid/ DESTINATION ${STAGE}/Geluid)
endif()
