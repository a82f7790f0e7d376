# Install step of the data folder: copies every file that the target data folder does not
# hold yet and keeps every file that is there. The label program writes into these files
# (stored labels, templates, user register series, changed field boxes), so reinstalling a
# program folder must never replace them with the empty files of the build.
# Set by the install rule: VARNELO_DATEN_QUELLE (built data folder), VARNELO_DATEN_ZIEL
# (folder below the install prefix).
file(GLOB_RECURSE _dateien RELATIVE "${VARNELO_DATEN_QUELLE}" "${VARNELO_DATEN_QUELLE}/*")
list(SORT _dateien)
set(_ziel "${CMAKE_INSTALL_PREFIX}/${VARNELO_DATEN_ZIEL}")
foreach(_datei IN LISTS _dateien)
  if(EXISTS "$ENV{DESTDIR}${_ziel}/${_datei}")
    message(STATUS "Keeping: $ENV{DESTDIR}${_ziel}/${_datei}")
  else()
    get_filename_component(_ordner "${_ziel}/${_datei}" DIRECTORY)
    # file(INSTALL) puts DESTDIR in front itself and records the file in the install manifest.
    file(INSTALL "${VARNELO_DATEN_QUELLE}/${_datei}" DESTINATION "${_ordner}")
  endif()
endforeach()
