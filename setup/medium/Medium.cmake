# Assembles the installation medium folder MEDIUM from the build:
#   SETUP.INI, setup, start.chm, n1.chm (setup's help)
#   EXE/      the label program (its front end and the program it starts) with the libraries
#             it loads when needed, the uninstaller (under the product's uninstaller name), the
#             data folder "Data", "ZQVSYS" with the tool settings file, the help files, the
#             background picture, the welcome sound and the program symbol "Varnelo.svg" (the
#             icon of the launchers that setup creates)
#   Bilder/   the picture tree
#   BilderZip/Bilder.zip  the picture archive, encrypted with PASSWORT (Info-ZIP zip -P)
# No folder "Video": its player and film would be another maker's programs and media. Without
# them the start page's "Video" button does nothing, and SETUP.INI keeps VideoHilfe / INI at 0,
# so that the finish page shows no video notes.
# Set by the build rule: MEDIUM, QUELLE (this folder), SETUP, PROGRAMM (the front end),
# HAUPTPROGRAMM (the window), STAPELPROGRAMM (the batch print), BILDDECODER, CUPSMODUL and
# SERVERMODUL (the libraries they load when needed), DEINSTALLATION, DEINSTALLATION_NAME, DATEN,
# HILFE (folder of the help files), SETUPHILFE (setup's help file), BILDER (generated pictures),
# SYMBOL (the program symbol), ZIP, PASSWORT.
file(REMOVE_RECURSE "${MEDIUM}")
file(MAKE_DIRECTORY "${MEDIUM}/EXE/ZQVSYS" "${MEDIUM}/BilderZip")
file(COPY "${QUELLE}/SETUP.INI" "${SETUP}" "${SETUPHILFE}" DESTINATION "${MEDIUM}")
file(COPY_FILE "${HILFE}/e1.chm" "${MEDIUM}/start.chm")
file(COPY "${PROGRAMM}" "${HAUPTPROGRAMM}" "${STAPELPROGRAMM}" "${BILDDECODER}" "${CUPSMODUL}" "${SERVERMODUL}" "${HILFE}/Varnelo.chm" "${HILFE}/e1.chm" "${BILDER}/Aufruf.bmp" "${BILDER}/start.wav"
  DESTINATION "${MEDIUM}/EXE")
file(COPY_FILE "${SYMBOL}" "${MEDIUM}/EXE/Varnelo.svg")
file(COPY_FILE "${DEINSTALLATION}" "${MEDIUM}/EXE/${DEINSTALLATION_NAME}")
file(CHMOD "${MEDIUM}/EXE/${DEINSTALLATION_NAME}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(COPY_FILE "${QUELLE}/Werkzeuge.ini" "${MEDIUM}/EXE/ZQVSYS/Varnelo_Server_Demo.ini")
file(COPY "${DATEN}/" DESTINATION "${MEDIUM}/EXE/Data")
file(COPY "${BILDER}/Bilder/" DESTINATION "${MEDIUM}/Bilder")
execute_process(COMMAND "${ZIP}" -q -r -X -P "${PASSWORT}" "${MEDIUM}/BilderZip/Bilder.zip" Symbole
  WORKING_DIRECTORY "${BILDER}/Archivbilder" RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "zip failed: ${ergebnis}")
endif()
