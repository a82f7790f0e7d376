# Run by CPack after it has staged the package's files: the dependencies of every program and
# module in it, computed by dpkg-shlibdeps. CPack's own shlibdeps step sorts the files by the
# text of `file`, which an encrypted database can fool (its random bytes read as a "Sun disk
# label" with list separators in it); here a file is a program when it begins with the ELF
# magic bytes.
cmake_policy(SET CMP0009 NEW)  # links are not followed into folders
file(GLOB_RECURSE _dateien LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
set(_programme)
foreach(_datei IN LISTS _dateien)
  if(IS_SYMLINK "${_datei}")
    continue()
  endif()
  file(READ "${_datei}" _anfang LIMIT 4 HEX)
  if(_anfang STREQUAL "7f454c46")
    list(APPEND _programme "${_datei}")
  endif()
endforeach()
if(NOT _programme)
  message(FATAL_ERROR "Abhaengigkeiten: no program in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
# dpkg-shlibdeps wants a debian/control beside it.
set(_arbeit "${CPACK_TEMPORARY_DIRECTORY}/../shlibdeps")
file(MAKE_DIRECTORY "${_arbeit}/debian")
file(WRITE "${_arbeit}/debian/control" "")
execute_process(COMMAND dpkg-shlibdeps --ignore-missing-info -O ${_programme}
  WORKING_DIRECTORY "${_arbeit}" RESULT_VARIABLE _ergebnis OUTPUT_VARIABLE _ausgabe ERROR_VARIABLE _fehler
  OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${_arbeit}")
if(NOT _ergebnis EQUAL 0 OR NOT _ausgabe MATCHES "shlibs:Depends=(.+)")
  message(FATAL_ERROR "Abhaengigkeiten: dpkg-shlibdeps failed: ${_fehler}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
message(STATUS "Abhaengigkeiten: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
