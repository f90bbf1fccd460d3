// Texts of trace display pages (ui/trace/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

// Collects the wording of the trace, screen layout, paper chart, template, measurement and XY
// displays as one X list, expanded by the macro call that closes the file. A text with several
// entries holds six strings for each: TxtFtDisplayModes has 3 x 6 = 18 and MeasurementKindNames 19
// x 6 = 114, where kind 8, the frequency, starts at string 48 counted from zero. Measurement kinds
// and speed indexes are matched by position, so moving an entry puts its label on another kind or
// speed. In TxtFtTimePerDivision each caret fills a language slot and counts as a string.
#define QAR_TEXTS_TRACE(X)                                                                                             \
  X(TxtFtScreenSetup, "Configuration\nécran", "Screen\nsetup", "Bildschirm-\neinstellung", "Configuración\npantalla",  \
    "Configurazione\nschermo", "Skärm-\ninställning")                                                                  \
  X(TxtFtDisplayModes, "Affichage", "Display", "Anzeige", "Vista", "Vista", "Visning", "total", "full", "gesamt",      \
    "total", "totale", "hel", "partiel", "partial", "teilweise", "parcial", "parziale", "delvis")                      \
  X(TxtFtChannelValidation, "Validation voies\nPerso.", "Custom channel\nselection", "Kanalauswahl\nBenutzer",         \
    "Validación canales\nPerso.", "Convalida canali\nPerso.", "Kanalval\nanpassat")                                    \
  X(TxtFtFreeze, "Figer écran", "Freeze screen", "Bild einfrieren", "Congelar pantalla", "Blocca schermo",             \
    "Frys skärm")                                                                                                      \
  X(TxtFtRestart, "Relancer", "Restart", "Neu starten", "Reanudar", "Riavvia", "Starta om")                            \
  X(TxtFtFullScreen, "Plein écran", "Full screen", "Vollbild", "Pantalla completa", "Schermo intero", "Helskärm")      \
  X(TxtFtMathCalculation, "Calcul\nmathématique", "Math\nfunctions", "Mathematische\nBerechnung",                      \
    "Cálculo\nmatemático", "Calcolo\nmatematico", "Matematisk\nberäkning")                                             \
  X(TxtFtZoomCursors, "Zoom\nentre curseurs", "Zoom\nbetween cursors", "Zoom\nzwischen Cursorn",                       \
    "Zoom\nentre cursores", "Zoom\ntra i cursori", "Zoom\nmellan markörer")                                            \
  X(TxtFtRangePosition, "Calibre /\nPosition", "Range /\nPosition", "Bereich /\nPosition", "Rango /\nPosición",        \
    "Portata /\nPosizione", "Område /\nPosition")                                                                      \
  X(TxtFtReadFile, "Lire fichier", "Read file", "Datei lesen", "Leer archivo", "Leggi file", "Läs fil")                \
  X(TxtFtReadBlockOrFile, "Lire bloc\nou fichier", "Read block\nor file", "Block oder\nDatei lesen",                   \
    "Leer bloque\no archivo", "Leggi blocco\no file", "Läs block\neller fil")                                          \
  X(TxtFtPlotSetup, "Configuration\ntracé", "Plot\nsetup", "Kurven-\neinstellung", "Configuración\ntrazado",           \
    "Configurazione\ntraccia", "Kurv-\ninställning")                                                                   \
  X(TxtLogicChannelOne, "voie logique", "logic channel", "Logikkanal", "canal lógico", "canale logico",                \
    "logisk kanal")                                                                                                    \
  X(TxtLogicChannelMany, "voies logiques", "logic channels", "Logikkanäle", "canales lógicos", "canali logici",        \
    "logiska kanaler")                                                                                                 \
  /* the screen layout window */                                                                                       \
  X(TxtScreenNumericValues, "Affichage valeurs numériques", "Show numeric values", "Zahlenwerte anzeigen",             \
    "Mostrar valores numéricos", "Mostra valori numerici", "Visa numeriska värden")                                    \
  X(TxtScreenMathCalculations, "Affichage calculs mathématiques", "Show math functions",                               \
    "Mathematische Berechnungen anzeigen", "Mostrar cálculos matemáticos", "Mostra calcoli matematici",                \
    "Visa matematiska beräkningar")                                                                                    \
  X(TxtScreenBounds, "Affichage bornes", "Show bounds", "Grenzen anzeigen", "Mostrar límites", "Mostra limiti",        \
    "Visa gränser")                                                                                                    \
  X(TxtScreenTraceStyles, "Point", "Dot", "Punkt", "Punto", "Punto", "Punkt", "Vecteur", "Vector", "Vektor", "Vector", \
    "Vettore", "Vektor")                                                                                               \
  X(TxtScreenClock, "Horloge", "Clock", "Uhr", "Reloj", "Orologio", "Klocka")                                          \
  X(TxtScreenClockKinds, "absolue ", "absolute", "absolut", "absoluto", "assoluto", "absolut", "relative ",            \
    "relative", "relativ", "relativo", "relativo", "relativ")                                                          \
  X(TxtScreenLogicOutside, "Voies logiques en dehors des écrans", "Logic channels outside the screens",                \
    "Logikkanäle außerhalb der Bildschirme", "Canales lógicos fuera de las pantallas",                                 \
    "Canali logici fuori dagli schermi", "Logiska kanaler utanför skärmarna")                                          \
  X(TxtScreenLogicTop, "En haut", "At the top", "Oben", "Arriba", "In alto", "Överst")                                 \
  X(TxtScreenLogicBottom, "En bas", "At the bottom", "Unten", "Abajo", "In basso", "Nederst")                          \
  X(TxtScreenLogicHeight, "Hauteur voies logiques", "Logic channels height", "Höhe Logikkanäle",                       \
    "Altura canales lógicos", "Altezza canali logici", "Höjd logiska kanaler", "de l'écran", "of the screen",          \
    "des Bildschirms", "de la pantalla", "dello schermo", "av skärmen")                                                \
  X(TxtScreenOne, "écran", "screen", "Bildschirm", "pantalla", "schermo", "skärm")                                     \
  X(TxtScreenMany, "écrans", "screens", "Bildschirme", "pantallas", "schermi", "skärmar")                              \
  X(TxtScreenColours, "Fond", "Background", "Hintergrund", "Fondo", "Sfondo", "Bakgrund", "Réticule", "Grid",          \
    "Raster", "Retícula", "Reticolo", "Rutnät", "Curseur", "Cursor", "Cursor", "Cursor", "Cursore", "Markör")          \
  X(TxtScreenSelectChannel, "Sélection voie", "Select channel", "Kanalauswahl", "Selección canal", "Selezione canale", \
    "Välj kanal")                                                                                                      \
  X(TxtScreenPosition, "Position écran :", "Screen position:", "Bildschirmposition:", "Posición pantalla:",            \
    "Posizione schermo:", "Skärmposition:")                                                                            \
  X(TxtScreenAuto, "Auto", "Auto", "Auto", "Auto", "Auto", "Auto")                                                     \
  X(TxtScreenCustomGrid, "Réticule perso", "Custom grid", "Eigenes Raster", "Retícula perso.", "Reticolo perso.",      \
    "Eget rutnät")                                                                                                     \
  /* the paper chart options and memory plot windows */                                                                \
  X(TxtPaperGrid, "Réticule", "Grid", "Raster", "Retícula", "Reticolo", "Rutnät")                                      \
  X(TxtPaperTitle, "Nom du tracé", "Plot title", "Kurventitel", "Nombre del trazado", "Nome della traccia",            \
    "Kurvnamn")                                                                                                        \
  X(TxtPaperBound, "Borne", "Bounds", "Grenzen", "Límites", "Limiti", "Gränser")                                       \
  X(TxtPaperAnnotationKind, "Type d'annotation", "Annotation type", "Anmerkungsart", "Tipo de anotación",              \
    "Tipo di annotazione", "Anteckningstyp")                                                                           \
  X(TxtPaperAnnotation, "Annotation", "Annotation", "Anmerkung", "Anotación", "Annotazione", "Anteckning")             \
  X(TxtPaperWithout, "Sans", "None", "Ohne", "Sin", "Senza", "Utan", "Avec", "With", "Mit", "Con", "Con", "Med")       \
  X(TxtPaperGridKinds, "5 mm", "5 mm", "5 mm", "5 mm", "5 mm", "5 mm", "10 mm", "10 mm", "10 mm", "10 mm", "10 mm",    \
    "10 mm", "Divisions\nentières", "Whole\ndivisions", "Ganze\nTeilungen", "Divisiones\nenteras",                     \
    "Divisioni\nintere", "Hela\nindelningar")                                                                          \
  X(TxtPaperLineWidths, "Fin", "Fine", "Fein", "Fino", "Sottile", "Tunn", "Large", "Wide", "Breit", "Ancho", "Largo",  \
    "Bred")                                                                                                            \
  X(TxtPaperNoAnnotation, "Sans\nannotation", "No\nannotation", "Ohne\nAnmerkung", "Sin\nanotación",                   \
    "Senza\nannotazione", "Utan\nanteckning")                                                                          \
  X(TxtPaperAtPlotStart, "Départ\ntracé", "Plot\nstart", "Kurven-\nbeginn", "Inicio\ntrazado", "Inizio\ntraccia",      \
    "Kurv-\nstart")                                                                                                    \
  X(TxtPaperEveryLength, "Longueur\npapier ", "Paper\nlength", "Papier-\nlänge", "Longitud\npapel",                    \
    "Lunghezza\ncarta", "Papper-\nlängd")                                                                              \
  X(TxtPaperAlarms, "Alarme A", "Alarm A", "Alarm A", "Alarma A", "Allarme A", "Larm A", "Alarme B", "Alarm B",        \
    "Alarm B", "Alarma B", "Allarme B", "Larm B")                                                                      \
  X(TxtPaperChannelNames, "Nom des voies", "Channel names", "Kanalnamen", "Nombre de canales", "Nomi canali",          \
    "Kanalnamn")                                                                                                       \
  X(TxtPaperChannelNumbers, "Numéro voies", "Channel numbers", "Kanalnummern", "Número de canales", "Numeri canali",   \
    "Kanalnummer")                                                                                                     \
  X(TxtPlotHeading, "Tracé", "Plot", "Kurve", "Trazado", "Traccia", "Kurva")                                           \
  X(TxtPlotStart, "Lancer\nle tracé", "Start\nthe plot", "Kurve\nstarten", "Iniciar\nel trazado", "Avvia\nla traccia", \
    "Starta\nkurvan")                                                                                                  \
  X(TxtPlotWholeDivisions, "Division entière", "Whole division", "Ganze Teilung", "División entera",                   \
    "Divisione intera", "Hel indelning")                                                                               \
  X(TxtFtTemplateChannel, "Choix voie", "Channel", "Kanalwahl", "Elegir canal", "Scelta canale", "Välj kanal")         \
  X(TxtFtTemplateColour, "Couleur\ngabarit", "Template\ncolour", "Schablonen-\nfarbe", "Color\nplantilla",             \
    "Colore\nmaschera", "Mallfärg")                                                                                    \
  X(TxtFtTemplateSave, "Enregistrer\ngabarit", "Save\ntemplate", "Schablone\nspeichern", "Guardar\nplantilla",         \
    "Salva\nmaschera", "Spara\nmall")                                                                                  \
  X(TxtFtTemplateDeltaX, "Gabarit delta X", "Template delta X", "Schablone Delta X", "Plantilla delta X",              \
    "Maschera delta X", "Mall delta X")                                                                                \
  X(TxtFtTemplateDeltaY, "Gabarit delta Y", "Template delta Y", "Schablone Delta Y", "Plantilla delta Y",              \
    "Maschera delta Y", "Mall delta Y")                                                                                \
  X(TxtFtTemplateStart, "Gabarit début", "Template start", "Schablonenanfang", "Inicio plantilla", "Inizio maschera",  \
    "Mallstart")                                                                                                       \
  X(TxtFtTemplateEnd, "Gabarit fin", "Template end", "Schablonenende", "Fin plantilla", "Fine maschera", "Mallslut")   \
  X(TxtFtTemplateSaved, "Gabarit enregistré", "Template saved", "Schablone gespeichert", "Plantilla guardada",         \
    "Maschera salvata", "Mall sparad")                                                                                 \
  X(TxtFtCursorsOnChannel, "Curseurs\nsur voie", "Cursors\non channel", "Cursor\nauf Kanal", "Cursores\nen canal",     \
    "Cursori\nsu canale", "Markörer\npå kanal")                                                                        \
  X(TxtFtCursor, "Curseur", "Cursor", "Cursor", "Cursor", "Cursore", "Markör")                                         \
  X(TxtFtTimeBase, "Base de temps", "Time base", "Zeitbasis", "Base de tiempo", "Base dei tempi", "Tidbas")            \
  X(TxtFtTriggerOn, "Décl. sur", "Trig. on", "Trig. auf", "Disp. en", "Trig. su", "Trig. på")                          \
  X(TxtFtDivisions, "div.", "div.", "div.", "div.", "div.", "div.")                                                    \
  /* The time per division of speed index n + 10, entry n. */                                                          \
  X(TxtFtTimePerDivision, "1 µs/div.", "^", "^", "^", "^", "^", "2 µs/div.", "^", "^", "^", "^", "^", "5 µs/div.",     \
    "^", "^", "^", "^", "^", "10 µs/div.", "^", "^", "^", "^", "^", "20 µs/div.", "^", "^", "^", "^", "^",             \
    "50 µs/div.", "^", "^", "^", "^", "^", "100 µs/div.", "^", "^", "^", "^", "^", "200 µs/div.", "^", "^", "^", "^",  \
    "^", "500 µs/div.", "^", "^", "^", "^", "^", "1 ms/div.", "^", "^", "^", "^", "^", "2 ms/div.", "^", "^", "^",     \
    "^", "^", "5 ms/div.", "^", "^", "^", "^", "^", "10 ms/div.", "^", "^", "^", "^", "^", "20 ms/div.", "^", "^",     \
    "^", "^", "^", "50 ms/div.", "^", "^", "^", "^", "^", "100 ms/div.", "^", "^", "^", "^", "^", "200 ms/div.", "^",  \
    "^", "^", "^", "^", "500 ms/div.", "^", "^", "^", "^", "^", "1 s/div.", "^", "^", "^", "^", "^", "2 s/div.", "^",  \
    "^", "^", "^", "^", "5 s/div.", "^", "^", "^", "^", "^", "10 s/div.", "^", "^", "^", "^", "^", "20 s/div.", "^",   \
    "^", "^", "^", "^", "30 s/div.", "^", "^", "^", "^", "^", "1 mn/div.", "^", "1 Min/div.", "1 mn/div.", "^", "^",   \
    "2 mn/div.", "^", "2 Min/div.", "2 mn/div.", "^", "^", "5 mn/div.", "^", "5 Min/div.", "5 mn/div.", "^", "^",      \
    "10 mn/div.", "^", "10 Min/div.", "10 mn/div.", "^", "^", "20 mn/div.", "^", "20 Min/div.", "20 mn/div.", "^",     \
    "^", "1 heure/div.", "1 hour/div.", "1 Std/div.", "1 hora/div.", "1 ora/div.", "1 timme/div.")                     \
  X(TxtComputing, "Calcul en cours", "Computing", "Berechnung läuft", "Cálculo en curso", "Calcolo in corso",          \
    "Beräknar")                                                                                                        \
  /* The automatic measurement kinds 0..18 in the measurement panel, entry n for kind n. */                            \
  X(MeasurementKindNames, "Valeur mini", "Min value", "Minimum", "Valor Min", "Valore Min", "Min värde",               \
    "Valeur maxi", "Max value", "Maximum", "Valor Max", "Valore Max", "Max värde", "Pic à pic", "Peak to peak",        \
    "Spitze zu Spitze", "Pico a Pico", "Pk to Pk", "Top till Top", "Valeur basse", "Low value", "Unterer Wert",        \
    "Valor bajo", "Valore Basso", "Lågt värde", "Valeur haute", "High value", "Oberer Wert", "Valor alto",             \
    "Valore Alto", "Högt värde", "Amplitude", "Amplitude", "Amplitude", "Amplitud", "Ampiezza", "Amplitud",            \
    "Sur oscillation +", "Overshoot +", "Pos. Überschwingen", "Overshoot +", "Overshoot +", "Översväng+",              \
    "Sur oscillation -", "Overshoot -", "Neg. Überschwingen", "Overshoot -", "Overshoot -", "Översväng-", "Fréquence", \
    "Frequency", "Frequenz", "Frecuencia", "Frequenza", "Frekvens", "Période", "Period", "Periodendauer", "Periodo",   \
    " Periodo ", "Period", "Front montant", "Rising edge", "Steigende Flanke", "Flanco Subida", "Tempo di salita",     \
    "Stigande flank", "Front descendant", "Falling edge", "Fallende Flanke", "Flanco Bajada", "Tempo di discesa",      \
    "Fallande flank", "Largeur +", "Width +", "Pos. Pulsbreite", "Ancho +", "Larghezza +", "Bredd+", "Largeur -",      \
    "Width -", "Neg. Pulsbreite", "Ancho -", "Larghezza -", "Bredd-", "Rapport cyclique +", "Duty cycle +",            \
    "Pos. Tastverhältnis", "Duty +", "Duty Cycle +", "Puls+", "Rapport cyclique -", "Duty cycle -",                    \
    "Neg. Tastverhältnis", "Duty -", "Duty Cycle -", "Puls-", "Moyenne", "Mean", "Mittelwert", "Media", "Media",       \
    "Medelvärde", "RMS", "RMS", "RMS über Bildschirm", "RMS", "RMS", "RMS", "Ecart-Type", "Standard deviation",        \
    "Standardabweichung", "Standard deviation", "Standard deviation", "Standard deviation")                            \
  X(TxtAttentionClosingIn, "Fermeture de cette fenêtre dans", "This window closes in", "Dieses Fenster schließt in",   \
    "Esta ventana se cierra en", "Questa finestra si chiude tra", "Fönstret stängs om")                                \
  X(TxtAttentionSeconds, "secondes", "seconds", "Sekunden", "segundos", "secondi", "sekunder")                         \
  X(TxtAttentionSecond, "seconde", "second", "Sekunde", "segundo", "secondo", "sekund")                                \
  X(TxtXyTraceOff, "Tracé non ", "Plot off", "Kurve aus", "Trazado no", "Traccia no", "Kurva av")                      \
  X(TxtXyTraceOn, "Tracé oui", "Plot on", "Kurve ein", "Trazado sí", "Traccia sì", "Kurva på")                         \
  X(TxtXyClear, "Effacer", "Clear", "Löschen", "Borrar", "Cancella", "Rensa")                                          \
  X(TxtXyXChannel, "Voie X", "X channel", "X-Kanal", "Canal X", "Canale X", "X-kanal")                                 \
  X(TxtXyCursorsOnChannel, "Curseurs\nsur voie", "Cursors\non channel", "Cursor\nauf Kanal", "Cursores\nen canal",     \
    "Cursori\nsu canale", "Markörer\npå kanal")                                                                        \
  X(TxtXyZoomBack, "Retour zoom", "Undo zoom", "Zoom zurück", "Deshacer zoom", "Annulla zoom", "Ångra zoom")

// Passes the list name unexpanded, for an X that must accept 6 to 180 strings after the name. The
// longest text, TxtFtTimePerDivision, has 30 entries, so it covers speed indexes 10 to 39: 1
// ms/div. is entry 9, index 19, and one hour is entry 29, index 39. A lower or higher index has no
// entry, and a speed inserted in the middle moves all later ones up by one index. From one to
// twenty minutes Spanish spells out "mn" again after the German "Min" instead of using a caret.
// TxtScreenLogicHeight has two entries, the caption and the words "of the screen".
QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_TRACE)
