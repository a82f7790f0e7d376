# Run by CPack after it has staged the package's files: the dependencies of every program and
# module in it, computed by dpkg-shlibdeps. CPack's own shlibdeps step sorts the files by the
# text of `file`, which an encrypted database can fool (its random bytes read as a "Sun disk
# label" with list separators in it); here a file is a program when it begins with the ELF
# magic bytes. The modules loaded when needed (libvarnelo_*.so: pictures, CUPS queries, the archive server) only
# recommend their libraries: a run that needs a missing one says so and goes on without it.
cmake_policy(SET CMP0009 NEW)  # links are not followed into folders
file(GLOB_RECURSE _dateien LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
set(_programme)
set(_module)
foreach(_datei IN LISTS _dateien)
  if(IS_SYMLINK "${_datei}")
    continue()
  endif()
  file(READ "${_datei}" _anfang LIMIT 4 HEX)
  get_filename_component(_name "${_datei}" NAME)
  if(_anfang STREQUAL "7f454c46" AND _name MATCHES "^libvarnelo_.*[.]so$")
    list(APPEND _module "${_datei}")
  elseif(_anfang STREQUAL "7f454c46")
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
# A library that both need stays a dependency only (dpkg-shlibdeps drops it from the weaker field).
execute_process(COMMAND dpkg-shlibdeps --ignore-missing-info -O -dDepends ${_programme} -dRecommends ${_module}
  WORKING_DIRECTORY "${_arbeit}" RESULT_VARIABLE _ergebnis OUTPUT_VARIABLE _ausgabe ERROR_VARIABLE _fehler
  OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${_arbeit}")
if(NOT _ergebnis EQUAL 0 OR NOT _ausgabe MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "Abhaengigkeiten: dpkg-shlibdeps failed: ${_fehler}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
if(_ausgabe MATCHES "shlibs:Recommends=([^\n]+)")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${CMAKE_MATCH_1}, ${CPACK_DEBIAN_PACKAGE_RECOMMENDS}")
endif()
message(STATUS "Abhaengigkeiten: Depends ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
message(STATUS "Abhaengigkeiten: Recommends ${CPACK_DEBIAN_PACKAGE_RECOMMENDS}")
