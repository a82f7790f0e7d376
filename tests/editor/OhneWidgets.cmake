# Fails when one of PROGRAMME (a list) loads Qt Widgets, GraphicsMagick or CUPS, itself or
# through any library it links: a program built from the document model alone must run without
# a widget library, and the picture decoder and the CUPS queries come only when a run first needs
# them, as libraries loaded then.
foreach(PROGRAMM IN LISTS PROGRAMME)
  execute_process(COMMAND ldd "${PROGRAMM}" OUTPUT_VARIABLE bibliotheken ERROR_VARIABLE fehler RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ldd ${PROGRAMM}: ${fehler}")
  endif()
  if(NOT bibliotheken MATCHES "libQt6Core")
    message(FATAL_ERROR "ldd lists no Qt Core for ${PROGRAMM}:\n${bibliotheken}")
  endif()
  foreach(verboten libQt6Widgets libGraphicsMagick libcups)
    if(bibliotheken MATCHES "${verboten}")
      message(FATAL_ERROR "${PROGRAMM} loads ${verboten}:\n${bibliotheken}")
    endif()
  endforeach()
endforeach()
