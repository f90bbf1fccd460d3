// Texts of the power-network set-up page and of the colour popup of the power
// analysis (ui/analysis/). One X line per text: X(Name, "French",
// "English", "German", "Spanish", "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

// Lists the page's texts as calls to a macro that the caller passes in as X, so the table produces
// nothing until it is expanded with one. An entry is a name and then six literals in fixed
// language order; two swapped literals would still compile and show the wrong language. The whole
// list is one logical line, so every row but the last ends in a backslash, and a row added after
// TxtBackground needs one put on that row first. Captions inside must stay block comments: lines
// are joined before comments are removed, so a // would swallow all the entries after it.
#define QAR_TEXTS_NETWORK_SETUP(X)                                                                                     \
  /* the group captions of the set-up page */                                                                          \
  X(TxtNetworkGroup, "Réseau ", "Network ", "Netz ", "Red ", "Rete ", "Nät ")                                          \
  X(TxtNetworkReset, "Initialisation", "Reset", "Zurücksetzen", "Inicialización", "Inizializzazione", "Återställ")     \
  X(TxtNetworkColours, "Couleurs", "Colours", "Farben", "Colores", "Colori", "Färger")                                 \
  X(TxtNetworkResetQuestion, "La configuration actuelle sera effacée. Continuer ?",                                    \
    "The current configuration will be erased. Continue?", "Die aktuelle Konfiguration wird gelöscht. Fortfahren?",    \
    "La configuración actual se borrará. ¿Continuar?", "La configurazione attuale sarà cancellata. Continuare?",       \
    "Den aktuella konfigurationen raderas. Fortsätta?")                                                                \
  /* how the voltages reach the inputs */                                                                              \
  X(TxtVoltageDirect, "Directe", "Direct", "Direkt", "Directa", "Diretta", "Direkt")                                   \
  X(TxtVoltageTransformer, "Transformateur", "Transformer", "Wandler", "Transformador", "Trasformatore",               \
    "Transformator")                                                                                                   \
  X(TxtTransformerRatio, "Rapport", "Ratio", "Verhältnis", "Relación", "Rapporto", "Omsättning")                       \
  X(TxtNominalVoltage, "Tension nominale", "Nominal voltage", "Nennspannung", "Tensión nominal", "Tensione nominale",  \
    "Märkspänning")                                                                                                    \
  X(TxtVoltageRatioLegend, "Rapport de transformation en tension", "Voltage transformer ratio",                        \
    "Spannungswandler-Verhältnis", "Relación de transformación de tensión", "Rapporto di trasformazione in tensione",  \
    "Spänningstransformatorns omsättning")                                                                             \
  /* how the currents are picked up */                                                                                 \
  X(TxtCurrentClamp, "Pince", "Clamp", "Zange", "Pinza", "Pinza", "Tång")                                              \
  X(TxtCurrentTransformer, "Transformateur d'intensité", "Current transformer", "Stromwandler",                        \
    "Transformador de corriente", "Trasformatore di corrente", "Strömtransformator")                                   \
  X(TxtShunt, "Shunt", "Shunt", "Shunt", "Shunt", "Shunt", "Shunt")                                                    \
  X(TxtPrimarySecondary, "Primaire / secondaire", "Primary / secondary", "Primär / sekundär", "Primario / secundario", \
    "Primario / secondario", "Primär / sekundär")                                                                      \
  X(TxtNominalCurrent, "Courant nominal", "Nominal current", "Nennstrom", "Corriente nominal", "Corrente nominale",    \
    "Märkström")                                                                                                       \
  X(TxtPrimaryCurrent, "Courant primaire", "Primary current", "Primärstrom", "Corriente primaria",                     \
    "Corrente primaria", "Primärström")                                                                                \
  X(TxtSecondaryVoltage, "Tension secondaire", "Secondary voltage", "Sekundärspannung", "Tensión secundaria",          \
    "Tensione secondaria", "Sekundärspänning")                                                                         \
  X(TxtSecondaryCurrent, "Courant secondaire", "Secondary current", "Sekundärstrom", "Corriente secundaria",           \
    "Corrente secondaria", "Sekundärström")                                                                            \
  /* the colour keys of the graticule and the background */                                                            \
  X(TxtGraticule, "Réticule", "Grid", "Raster", "Retícula", "Reticolo", "Rutnät")                                      \
  X(TxtBackground, "Fond", "Background", "Hintergrund", "Fondo", "Sfondo", "Bakgrund")

// Hands the list over by its bare name. A function-like macro named without parentheses is not
// expanded, so the helper can apply it to an X of its own. For TxtShunt that X receives the name
// and "Shunt" six times, the repeats keeping all six language positions filled. The commas between
// literals matter most where an entry runs over several rows: with one left out, the two
// neighbouring strings join into one and the later languages move up a place. TxtNetworkGroup
// keeps a closing space in all six languages, which the other entries lack, so trimming it changes
// any text joined after it.
QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_NETWORK_SETUP)
