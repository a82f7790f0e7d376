# Fails when PROGRAMM loads Qt Widgets or GraphicsMagick, itself or through any library it
# links: a program built from the document model alone must run without a widget library, and
# the picture decoder comes only with the first picture, as a library loaded then.
execute_process(COMMAND ldd "${PROGRAMM}" OUTPUT_VARIABLE bibliotheken ERROR_VARIABLE fehler RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAMM}: ${fehler}")
endif()
if(NOT bibliotheken MATCHES "libQt6Core")
  message(FATAL_ERROR "ldd lists no Qt Core for ${PROGRAMM}:\n${bibliotheken}")
endif()
if(bibliotheken MATCHES "libQt6Widgets")
  message(FATAL_ERROR "${PROGRAMM} loads Qt Widgets:\n${bibliotheken}")
endif()
if(bibliotheken MATCHES "libGraphicsMagick")
  message(FATAL_ERROR "${PROGRAMM} loads GraphicsMagick:\n${bibliotheken}")
endif()
