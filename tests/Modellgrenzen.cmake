# The layers' links, checked at configure time, so that a new link across a boundary stops the
# build at once. Each check follows every library of ours a target pulls in (Qt's own
# libraries are not followed further) and names the chain that reaches a forbidden one.
function(varnelo_ohne_links ziel verboten was)
  set(offen ${ziel})
  set(gesehen "")
  set(weg_${ziel} "${ziel}")
  while(offen)
    list(POP_FRONT offen t)
    if(t IN_LIST gesehen)
      continue()
    endif()
    list(APPEND gesehen ${t})
    get_target_property(art ${t} TYPE)
    set(bibliotheken "")
    if(NOT art STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direkt ${t} LINK_LIBRARIES)
      if(direkt)
        list(APPEND bibliotheken ${direkt})
      endif()
    endif()
    get_target_property(weiter ${t} INTERFACE_LINK_LIBRARIES)
    if(weiter)
      list(APPEND bibliotheken ${weiter})
    endif()
    foreach(bib IN LISTS bibliotheken)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" bib "${bib}")
      string(REGEX REPLACE "^\\$<LINK_LIBRARY:[^,]*,(.*)>$" "\\1" bib "${bib}")
      if(bib MATCHES "${verboten}")
        message(FATAL_ERROR "${ziel} links ${was} ${bib}: ${weg_${t}} -> ${bib}")
      endif()
      if(TARGET ${bib})
        get_target_property(importiert ${bib} IMPORTED)
        if(NOT importiert AND NOT bib IN_LIST gesehen)
          if(NOT DEFINED weg_${bib})
            set(weg_${bib} "${weg_${t}} -> ${bib}")
          endif()
          list(APPEND offen ${bib})
        endif()
      endif()
    endforeach()
  endwhile()
endfunction()

# The libraries without a user interface, and the batch print program, link no widgets: not
# themselves, and not through any library of ours they pull in; nor Qt Print Support, which
# brings Qt Widgets along by itself.
foreach(ziel varnelo_storage varnelo_schildtyp_model varnelo_editor_model varnelo_editor_liste varnelo_editor_zeichnung varnelo_register_model
        varnelo_archive_model varnelo_printing_model Varnelo_Server_Demo_Stapeldruck)
  varnelo_ohne_links(${ziel} "^Qt6?::(Widgets|PrintSupport)$" "Qt")
endforeach()

# Nor do they link a library of views or dialogs, whatever it links itself.
set(varnelo_oberflaechen "^varnelo_(app|app_dialoge|editor|archive|printing|register|controls|platform_gui|platform_meldungen|platform_meldungsfenster|platform_hilfe|platform_assistent|schildtyp)$")
foreach(ziel varnelo_storage varnelo_schildtyp_model varnelo_editor_model varnelo_editor_liste varnelo_editor_zeichnung varnelo_register_model
        varnelo_archive_model varnelo_printing_model Varnelo_Server_Demo_Stapeldruck)
  varnelo_ohne_links(${ziel} "${varnelo_oberflaechen}" "the user interface library")
endforeach()

# The dialogs of one subsystem do not reach sideways into another's: the label view reaches
# the archive's and the register's dialogs through hooks that the program sets, and the
# archive, print and register dialogs build on models, not on the view.
varnelo_ohne_links(varnelo_editor "^varnelo_(archive|printing|register|app|app_dialoge)$" "the dialog library")
foreach(ziel varnelo_archive varnelo_printing varnelo_register varnelo_schildtyp)
  varnelo_ohne_links(${ziel} "^varnelo_(editor|archive|printing|register|app|app_dialoge)$" "the dialog or view library")
endforeach()
