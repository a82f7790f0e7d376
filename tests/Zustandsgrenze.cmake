# No source of the models, storage, the print run or the command line names the window
# program's state (app/zustand); they are handed a state instead. Run at configure time from
# Modellgrenzen.cmake and as a test (cmake -DVARNELO_QUELLEN=<source folder> -P this file).
foreach(ordner storage editor/model editor/liste editor/zeichnung register/model archive/model printing/model schildtyp/model schildtyp/bibliothek app/stapel)
  file(GLOB_RECURSE quellen ${VARNELO_QUELLEN}/${ordner}/*.cpp ${VARNELO_QUELLEN}/${ordner}/*.h)
  foreach(quelle IN LISTS quellen)
    file(STRINGS ${quelle} treffer REGEX "app/zustand/|anwendung\\(\\)")
    if(treffer)
      message(FATAL_ERROR "${quelle} reads the window program's state: ${treffer}")
    endif()
  endforeach()
endforeach()
