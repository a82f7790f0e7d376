# Builds one help file (run with cmake -P):
#   CHMCMD      the compiler
#   QUELLE      folder of the pages
#   LISTE       text file naming the files that go in, one a line, relative to QUELLE
#   ARBEIT      work folder (emptied first)
#   ZIEL        the .chm to write
#   TITEL       title of the help file
#   STARTSEITE  default topic
#   GLIEDERUNG  page whose headings and links give the table of contents
#
# The pages are copied into a folder of their own, because chmcmd takes into the file every
# page it finds linked; a link to a page that is not in the file is a build error, so that no
# help file ships a dead link.

foreach(pflicht CHMCMD QUELLE LISTE ARBEIT ZIEL TITEL STARTSEITE GLIEDERUNG)
  if(NOT DEFINED ${pflicht})
    message(FATAL_ERROR "Hilfeprojekt.cmake: ${pflicht} is not set")
  endif()
endforeach()

file(STRINGS ${LISTE} dateien ENCODING UTF-8)
file(REMOVE_RECURSE ${ARBEIT})
file(MAKE_DIRECTORY ${ARBEIT})
foreach(datei IN LISTS dateien)
  if(NOT EXISTS ${QUELLE}/${datei})
    message(FATAL_ERROR "Help page ${datei} is missing in ${QUELLE}")
  endif()
  get_filename_component(ordner ${datei} DIRECTORY)
  file(COPY ${QUELLE}/${datei} DESTINATION ${ARBEIT}/${ordner})
endforeach()

function(html_text roh ergebnis)
  string(REGEX REPLACE "<[^>]*>" "" text "${roh}")
  string(REPLACE "\"" "&quot;" text "${text}")
  string(STRIP "${text}" text)
  set(${ergebnis} "${text}" PARENT_SCOPE)
endfunction()

function(sitemap_eintrag name seite ergebnis)
  set(${ergebnis}
    "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"${name}\"><param name=\"Local\" value=\"${seite}\"></OBJECT>\n"
    PARENT_SCOPE)
endfunction()

# Table of contents: every <h2> of the outline page opens a chapter, every list item that
# begins with a link (one a line) is an entry of that chapter.
# Semicolons would split the lines of a CMake list; they are kept as character references.
file(READ ${ARBEIT}/${GLIEDERUNG} gliederung_text)
string(REPLACE ";" "&#59;" gliederung_text "${gliederung_text}")
string(REPLACE "\n" ";" zeilen "${gliederung_text}")
set(hhc "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<HTML><HEAD><meta charset=\"utf-8\"></HEAD><BODY>\n<UL>\n")
html_text("${TITEL}" titel_text)
sitemap_eintrag("${titel_text}" "${GLIEDERUNG}" eintrag)
string(APPEND hhc "${eintrag}")
set(im_kapitel FALSE)
foreach(zeile IN LISTS zeilen)
  if(zeile MATCHES "<h2[^>]*>(.*)</h2>")
    html_text("${CMAKE_MATCH_1}" kapitel)
    if(im_kapitel)
      string(APPEND hhc "</UL>\n")
    endif()
    string(APPEND hhc "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"${kapitel}\"></OBJECT>\n<UL>\n")
    set(im_kapitel TRUE)
  elseif(zeile MATCHES "<li><a href=\"([^\"#]+\\.htm)\">([^<]*)</a>")
    set(ziel "${CMAKE_MATCH_1}")
    html_text("${CMAKE_MATCH_2}" name)
    sitemap_eintrag("${name}" "${ziel}" eintrag)
    string(APPEND hhc "${eintrag}")
  endif()
endforeach()
if(im_kapitel)
  string(APPEND hhc "</UL>\n")
endif()
string(APPEND hhc "</UL>\n</BODY></HTML>\n")
file(WRITE ${ARBEIT}/Hilfe.hhc "${hhc}")

# Index: one keyword per page, its title.
set(stichworte)
foreach(datei IN LISTS dateien)
  if(datei MATCHES "\\.htm$")
    file(READ ${ARBEIT}/${datei} seite)
    if(NOT seite MATCHES "<title>([^<]*)</title>")
      message(FATAL_ERROR "Help page ${datei} has no title")
    endif()
    html_text("${CMAKE_MATCH_1}" titel)
    string(REPLACE ";" "&#59;" titel "${titel}")
    list(APPEND stichworte "${titel}|${datei}")
  endif()
endforeach()
list(SORT stichworte CASE INSENSITIVE)
set(hhk "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<HTML><HEAD><meta charset=\"utf-8\"></HEAD><BODY>\n<UL>\n")
foreach(stichwort IN LISTS stichworte)
  string(REGEX MATCH "^(.*)\\|([^|]*)$" _ "${stichwort}")
  sitemap_eintrag("${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" eintrag)
  string(APPEND hhk "${eintrag}")
endforeach()
string(APPEND hhk "</UL>\n</BODY></HTML>\n")
file(WRITE ${ARBEIT}/Hilfe.hhk "${hhk}")

list(JOIN dateien "\n" dateiliste)
file(WRITE ${ARBEIT}/Hilfe.hhp
"[OPTIONS]
Compatibility=1.1 or later
Compiled file=${ZIEL}
Contents file=Hilfe.hhc
Index file=Hilfe.hhk
Default topic=${STARTSEITE}
Display compile progress=No
Language=0x407 German (Germany)
Title=${TITEL}

[FILES]
${dateiliste}
")

file(REMOVE ${ZIEL})
execute_process(
  COMMAND ${CHMCMD} Hilfe.hhp
  WORKING_DIRECTORY ${ARBEIT}
  RESULT_VARIABLE ergebnis
  OUTPUT_VARIABLE ausgabe
  ERROR_VARIABLE ausgabe)
if(NOT ergebnis EQUAL 0 OR NOT EXISTS ${ZIEL})
  message(FATAL_ERROR "chmcmd failed for ${ZIEL}:\n${ausgabe}")
endif()
if(ausgabe MATCHES "Warning|Error")
  file(REMOVE ${ZIEL})
  message(FATAL_ERROR "chmcmd reported problems for ${ZIEL}:\n${ausgabe}")
endif()
