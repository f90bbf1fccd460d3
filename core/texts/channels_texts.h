// Texts of channel setup pages (ui/channels/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

// The first entry of a choice list is not the "off" choice throughout. TxtFilterChoices has
// without at 0 and with at 1, but TxtColdJunctionChoices has compensated at 0 and not compensated
// at 1. In TxtWiringChoices the entry is the number of wires less two: three wires is entry 1, and
// its German text is string 1 * 6 + 2 = 8, "3 Leiter". Reordering a list changes which choice a
// stored or computed number names.
#define QAR_TEXTS_CHANNELS(X)                                                                                          \
  /* the filter: its two choices (a list of two), the keypad legend and its unit */                                    \
  X(TxtFilterChoices, "Sans", "Without", "Ohne", "Sin", "Senza", "Utan", "Avec", "With", "Mit", "Con", "Con", "Med")   \
  X(TxtFilter, "Filtre", "Filter", "Filter", "Filtro", "Filtro", "Filter")                                             \
  /* the input types */                                                                                                \
  X(TxtInputTypeVoltage, "Tension ", "Voltage ", "Spannung ", "Tensión ", "Tensione ", "Spänning ")                    \
  X(TxtInputTypeCurrent, "Courant", "Current", "Strom", "Corriente", "Corrente", "Ström")                              \
  X(TxtInputTypeThermocouple, "Thermocouple", "Thermocouple", "Thermoelement", "Termopar", "Termocoppia",              \
    "Termoelement")                                                                                                    \
  X(TxtInputTypePt100, "PT100", "PT100", "PT100", "PT100", "PT100", "PT100")                                           \
  X(TxtInputTypePt1000, "PT1000", "PT1000", "PT1000", "PT1000", "PT1000", "PT1000")                                    \
  X(TxtInputTypeResistance, "Résistance", "Resistance", "Widerstand", "Resistencia", "Resistenza", "Resistans")        \
  X(TxtShuntValue, "Valeur shunt", "Shunt value", "Shuntwert", "Valor shunt", "Valore shunt", "Shuntvärde")            \
  /* cold junction: compensated, not compensated (a list of two) */                                                    \
  X(TxtColdJunctionChoices, "Compensé", "Compensated", "Kompensiert", "Compensado", "Compensato", "Kompenserad",       \
    "Non compensé", "Not compensated", "Nicht kompensiert", "No compensado", "Non compensato", "Ej kompenserad")       \
  /* probe wiring: two, three, four wires (a list of three) */                                                         \
  X(TxtWiringChoices, "2 fils", "2 wires", "2 Leiter", "2 hilos", "2 fili", "2 trådar", "3 fils", "3 wires",           \
    "3 Leiter", "3 hilos", "3 fili", "3 trådar", "4 fils", "4 wires", "4 Leiter", "4 hilos", "4 fili", "4 trådar")     \
  X(TxtWireResistance, "Résistance du fil", "Wire resistance", "Leitungswiderstand", "Resistencia del hilo",           \
    "Resistenza del filo", "Ledningsresistans")                                                                        \
  /* the special inputs; the rotation-speed unit is also stored as the user unit (6 characters at most) */             \
  X(TxtInputTypeFrequency, "Fréquence", "Frequency", "Frequenz", "Frecuencia", "Frequenza", "Frekvens")                \
  X(TxtRotationSpeedUnit, "tr/min", "rpm", "U/min", "rpm", "g/min", "v/min")                                           \
  X(TxtInputTypeCounter, "Compteur", "Counter", "Zähler", "Contador", "Contatore", "Räknare")                          \
  X(TxtInputTypePwm, "PWM", "PWM", "PWM", "PWM", "PWM", "PWM")                                                         \
  X(TxtSensor, "Capteur", "Sensor", "Sensor", "Sensor", "Sensore", "Givare")                                           \
  X(TxtNoSensorList, "Sans", "None", "Ohne", "Sin", "Nessuno", "Ingen")                                                \
  X(TxtPositionMin, "Min.", "Min.", "Min.", "Mín.", "Min.", "Min.")                                                    \
  X(TxtPositionCentre, "Centre", "Centre", "Mitte", "Centro", "Centro", "Mitten")                                      \
  X(TxtPositionMax, "Max.", "Max.", "Max.", "Máx.", "Max.", "Max.")                                                    \
  X(TxtNumberFormatList, "ISO", "ISO", "ISO", "ISO", "ISO", "ISO", "Exposant", "Exponent", "Exponent", "Exponente",    \
    "Esponente", "Exponent", "Fixe", "Fixed", "Fest", "Fijo", "Fisso", "Fast")                                         \
  X(TxtEmptySlot, "NA", "NA", "NA", "NA", "NA", "NA")                                                                  \
  /* the channel table: the headers of its eleven columns (a list of eleven; the keypad legends use them too) */       \
  X(TxtChannelTableHeaders, "Nom", "Name", "Name", "Nombre", "Nome", "Namn", "Type", "Type", "Typ", "Tipo", "Tipo",    \
    "Typ", "Filtre", "Filter", "Filter", "Filtro", "Filtro", "Filter", "Tps. Moyennage", "Averaging", "Mittelung",     \
    "Promediado", "Media", "Medelvärde", "Fonction", "Function", "Funktion", "Función", "Funzione", "Funktion",        \
    "Calibre", "Range", "Bereich", "Rango", "Portata", "Område", "Zéro", "Zero", "Null", "Cero", "Zero", "Noll",       \
    "Max.", "Max.", "Max.", "Máx.", "Max.", "Max.", "Min.", "Min.", "Min.", "Mín.", "Min.", "Min.", "Seuil S1",        \
    "Threshold S1", "Schwelle S1", "Umbral S1", "Soglia S1", "Tröskel S1", "Seuil S2 ", "Threshold S2 ",               \
    "Schwelle S2 ", "Umbral S2 ", "Soglia S2 ", "Tröskel S2 ")                                                         \
  X(TxtNoFilter, "Sans filtre", "No filter", "Kein Filter", "Sin filtro", "Nessun filtro", "Inget filter")             \
  X(TxtVoltage, "Tension", "Voltage", "Spannung", "Tensión", "Tensione", "Spänning")                                   \
  X(TxtRms, "RMS", "RMS", "RMS", "RMS", "RMS", "RMS")                                                                  \
  X(TxtThermocoupleShort, "Th", "Tc", "Th", "Tp", "Tc", "Te")                                                          \
  X(TxtNoFunction, "Sans", "None", "Ohne", "Ninguna", "Nessuna", "Ingen")                                              \
  X(TxtUnitChange, "Changement ", "Change", "Änderung", "Cambio", "Cambio", "Byte av")                                 \
  X(TxtUnitWord, "Unité", "unit", "Einheit", "unidad", "unità", "enhet")                                               \
  X(TxtChannelWord, "Voie", "Channel", "Kanal", "Canal", "Canale", "Kanal")                                            \
  X(TxtThresholdWord, "Seuil S", "Trigger T", "Schwelle S", "Umbral S", "Soglia S", "Tröskel S")                       \
  /* the single-channel page: captions of its keys and boxes */                                                        \
  X(TxtPositionWord, "Position", "Position", "Position", "Posición", "Posizione", "Position")                          \
  X(TxtLineThickness, "Epaisseur", "Thickness", "Stärke", "Grosor", "Spessore", "Tjocklek")                            \
  X(TxtExternalSensor, "Capteur\nexterne", "External\nsensor", "Externer\nSensor", "Sensor\nexterno",                  \
    "Sensore\nesterno", "Extern\ngivare")                                                                              \
  X(TxtCounterReset, "Initialisation", "Reset", "Rücksetzen", "Reinicio", "Azzeramento", "Nollställ")                  \
  X(TxtThresholdDrawnS1, "Tracé seuil S1 ", "Draw threshold S1 ", "Schwelle S1 ", "Trazar umbral S1 ",                 \
    "Traccia soglia S1 ", "Rita tröskel S1 ")                                                                          \
  X(TxtThresholdDrawnS2, "Tracé seuil S2", "Draw threshold S2", "Schwelle S2", "Trazar umbral S2",                     \
    "Traccia soglia S2", "Rita tröskel S2")                                                                            \
  X(TxtChannelValidation, "Validation voie", "Channel on", "Kanal aktiv", "Canal activo", "Canale attivo", "Kanal på") \
  X(TxtCopyToChannel, "Copier \nvers voie", "Copy \nto channel", "Kopieren \nzu Kanal", "Copiar \na canal",            \
    "Copia \nsu canale", "Kopiera \ntill kanal")                                                                       \
  X(TxtUnitChangeCaption, "Changement\nd'unité", "Unit\nchange", "Einheit\nändern", "Cambio\nde unidad",               \
    "Cambio\ndi unità", "Byte av\nenhet")                                                                              \
  X(TxtCoefficientWord, "Coeff ", "Coeff ", "Koeff ", "Coef ", "Coeff ", "Koeff ")                                     \
  /* the function channels: the formula and the editors' words */                                                      \
  X(TxtFunctionWord, "Fonction", "Function", "Funktion", "Función", "Funzione", "Funktion")                            \
  X(TxtCoefficientLegend, "Coefficient ", "Coefficient ", "Koeffizient ", "Coeficiente ", "Coefficiente ",             \
    "Koefficient ")                                                                                                    \
  X(TxtCoefficientCaptions, "Coefficient a", "Coefficient a", "Koeffizient a", "Coeficiente a", "Coefficiente a",      \
    "Koefficient a", "Coefficient b", "Coefficient b", "Koeffizient b", "Coeficiente b", "Coefficiente b",             \
    "Koefficient b", "Coefficient c", "Coefficient c", "Koeffizient c", "Coeficiente c", "Coefficiente c",             \
    "Koefficient c", "Coefficient d", "Coefficient d", "Koeffizient d", "Coeficiente d", "Coefficiente d",             \
    "Koefficient d")                                                                                                   \
  X(TxtUnitCaption, "Unité", "Unit", "Einheit", "Unidad", "Unità", "Enhet")                                            \
  X(TxtChooseChannel, "Choix voie", "Select channel", "Kanalwahl", "Elegir canal", "Scelta canale", "Välj kanal")      \
  X(TxtModeCaption, "Mode", "Mode", "Modus", "Modo", "Modo", "Läge")                                                   \
  X(TxtChannelX, "Voie X", "Channel X", "Kanal X", "Canal X", "Canale X", "Kanal X")                                   \
  X(TxtChannelY, "Voie Y", "Channel Y", "Kanal Y", "Canal Y", "Canale Y", "Kanal Y")                                   \
  /* the input note of the status panel: the bandwidth word, the filters (a list of nine), the range remark */         \
  X(TxtBandwidth, "BP", "BW", "BB", "AB", "BP", "BB")                                                                  \
  X(TxtFilterBands, "Sans filtre", "No filter", "Kein Filter", "Sin filtro", "Nessun filtro", "Inget filter",          \
    "10 kHz", "^", "^", "^", "^", "^", "1 kHz", "^", "^", "^", "^", "^", "100 Hz", "^", "^", "^", "^", "^", "10 Hz",   \
    "^", "^", "^", "^", "^", "1 Hz", "^", "^", "^", "^", "^", "10 s", "^", "^", "^", "^", "^", "100 s", "^", "^", "^", \
    "^", "^", "1000 s", "^", "^", "^", "^", "^")                                                                       \
  X(TxtForRangesAbove1V, "pour des calibres > 1V", "for ranges > 1V", "für Bereiche > 1V", "para rangos > 1V",         \
    "per portate > 1V", "för områden > 1V")                                                                            \
  /* thresholds outside the acquisition zone */                                                                        \
  X(TxtBothThresholdsOutside, "Les seuils S1 et S2 sont en dehors de la zone d'acquisition\n",                         \
    "Thresholds S1 and S2 are outside the acquisition zone\n",                                                         \
    "Die Schwellen S1 und S2 liegen außerhalb des Erfassungsbereichs\n",                                               \
    "Los umbrales S1 y S2 están fuera de la zona de adquisición\n",                                                    \
    "Le soglie S1 e S2 sono fuori dalla zona di acquisizione\n", "Trösklarna S1 och S2 ligger utanför mätområdet\n")   \
  X(TxtThreshold1Outside, "Le seuil S1 est en dehors de la zone d'acquisition\n",                                      \
    "Threshold S1 is outside the acquisition zone\n", "Die Schwelle S1 liegt außerhalb des Erfassungsbereichs\n",      \
    "El umbral S1 está fuera de la zona de adquisición\n", "La soglia S1 è fuori dalla zona di acquisizione\n",        \
    "Tröskeln S1 ligger utanför mätområdet\n")                                                                         \
  X(TxtThreshold2Outside, "Le seuil S2 est en dehors de la zone d'acquisition\n",                                      \
    "Threshold S2 is outside the acquisition zone\n", "Die Schwelle S2 liegt außerhalb des Erfassungsbereichs\n",      \
    "El umbral S2 está fuera de la zona de adquisición\n", "La soglia S2 è fuori dalla zona di acquisizione\n",        \
    "Tröskeln S2 ligger utanför mätområdet\n")                                                                         \
  /* the logic channel page and its connector legend */                                                                \
  X(TxtLogicValidity, "Validité logique", "Logic channels on", "Logikkanäle ein", "Canales lógicos activos",           \
    "Canali logici attivi", "Logiska kanaler på")                                                                      \
  X(TxtLogicChannel, "Voie logique", "Logic channel", "Logikkanal", "Canal lógico", "Canale logico", "Logisk kanal")   \
  X(TxtPinsWord, "broches", "pins", "Pins", "pines", "pin", "stift")                                                   \
  X(TxtAndWord, "et", "and", "und", "y", "e", "och")                                                                   \
  X(TxtPinWord, "broche", "pin", "Pin", "pin", "pin", "stift")                                                         \
  X(TxtAlarmWord, "Alarme ", "Alarm ", "Alarm ", "Alarma ", "Allarme ", "Larm ")                                       \
  /* the alarm window: the four modes, the three sources, the one-channel form */                                      \
  X(TxtNoAlarm, "Sans alarme", "No alarm", "Kein Alarm", "Sin alarma", "Nessun allarme", "Inget larm")                 \
  X(TxtAlarmOnCondition, "Déclencheur ", "Trigger ", "Auslöser ", "Disparador ", "Trigger ", "Utlösare ")              \
  X(TxtAlarmOnRunTrigger, "Déclenchement acquisition", "Acquisition trigger", "Erfassungsauslösung",                   \
    "Disparo de adquisición", "Trigger acquisizione", "Insamlingsutlösning")                                           \
  X(TxtAnalogChannel, "Voie analogique", "Analog channel", "Analogkanal", "Canal analógico", "Canale analogico",       \
    "Analog kanal")                                                                                                    \
  X(TxtAnalogCombination, "Combinaison voie analogique", "Analog channel combination", "Analogkanal-Kombination",      \
    "Combinación de canales", "Combinazione canali", "Kombination av kanaler")                                         \
  X(TxtLogicInputs, "Voies logiques", "Logic channels", "Logikkanäle", "Canales lógicos", "Canali logici",             \
    "Logiska kanaler")                                                                                                 \
  X(TxtThresholdS1, "Seuil S1", "Threshold S1", "Schwelle S1", "Umbral S1", "Soglia S1", "Tröskel S1")                 \
  X(TxtThresholdS2, "Seuil S2 ", "Threshold S2 ", "Schwelle S2 ", "Umbral S2 ", "Soglia S2 ", "Tröskel S2 ")           \
  X(TxtAboveThreshold, "> supérieur", "> above", "> über", "> superior", "> superiore", "> över")                      \
  X(TxtBelowThreshold, "< inférieur", "< below", "< unter", "< inferior", "< inferiore", "< under")                    \
  X(TxtAlarmOnChannel, "Alarme sur voie", "Alarm on channel", "Alarm auf Kanal", "Alarma en canal",                    \
    "Allarme su canale", "Larm på kanal")                                                                              \
  X(TxtTriggersOutsideZone, "Les déclencheurs sont en dehors de la zone d'acquisition",                                \
    "The triggers are outside the acquisition range", "Die Auslöser liegen außerhalb des Erfassungsbereichs",          \
    "Los disparadores están fuera de la zona de adquisición", "I trigger sono fuori dalla zona di acquisizione",       \
    "Utlösarna ligger utanför insamlingsområdet")                                                                      \
  /* the combination table: the two rules (the line break is part of the text) */                                      \
  X(TxtAnyThreshold, "Un des seuils\n(ou)", "One threshold\n(or)", "Eine Schwelle\n(oder)", "Un umbral\n(o)",          \
    "Una soglia\n(o)", "En tröskel\n(eller)")                                                                          \
  X(TxtAllThresholds, "Tous les seuils\n(et)", "All thresholds\n(and)", "Alle Schwellen\n(und)",                       \
    "Todos los umbrales\n(y)", "Tutte le soglie\n(e)", "Alla trösklar\n(och)")                                         \
  /* the logic pattern: the rule of its inputs */                                                                      \
  X(TxtLogicAnd, "ET logique", "Logical AND", "Logisches UND", "Y lógico", "E logico", "Logiskt OCH")                  \
  X(TxtLogicOr, "OU logique", "Logical OR", "Logisches ODER", "O lógico", "O logico", "Logiskt ELLER")

// The channel list ends with TxtLogicOr, the one entry without a closing backslash, and is then
// passed on by name. An entry added behind it needs a backslash after TxtLogicOr. A new text needs
// a complete set of six strings even when the languages agree, as TxtInputTypePt100,
// TxtInputTypePwm and TxtEmptySlot show by repeating theirs.
QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_CHANNELS)
