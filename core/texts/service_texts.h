// Texts of the service screens (ui/system/): the calibration window, the
// adjustment progress popup, the service adjustment page and the battery and
// backlight window. One X line per text: X(Name, "French", "English",
// "German", "Spanish", "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

// Some wordings occur twice in different shapes, and a change to one has to be carried to the
// other. TxtAdjustColdJunction and TxtColdJunctionHeader hold the same words, the first broken
// over two lines and the second on one. TxtRecoverFactoryCoefficients is a whole phrase, while
// TxtRecoveryWord and TxtFactoryCoefficientsWord are its two halves. The halves only read
// correctly in that order: in German they give "Wiederherstellung" and then "der
// Werkskoeffizienten", where the article belongs to the second half, whereas the whole phrase is
// "Werkskoeffizienten wiederherstellen". Translating a half on its own can therefore break the
// pair.
#define QAR_TEXTS_SERVICE(X)                                                                                          \
  /* the calibration window */                                                                                        \
  X(TxtRecoverFactoryCoefficients, "Récupération des coefficients usine", "Recover the factory coefficients",         \
    "Werkskoeffizienten wiederherstellen", "Recuperar los coeficientes de fábrica",                                   \
    "Ripristino dei coefficienti di fabbrica", "Återställ fabrikskoefficienterna")                                    \
  X(TxtCalibrationWord, "Etalonnage", "Calibration", "Kalibrierung", "Calibración", "Taratura", "Kalibrering")        \
  X(TxtCalibrationDate, "Date de calibration", "Calibration date", "Kalibrierdatum", "Fecha de calibración",          \
    "Data di taratura", "Kalibreringsdatum")                                                                          \
  X(TxtRecoveryWord, "Récupération", "Recover", "Wiederherstellung", "Recuperación", "Ripristino", "Återställ")       \
  X(TxtFactoryCoefficientsWord, "coefficients usine", "factory coefficients", "der Werkskoeffizienten",               \
    "coeficientes de fábrica", "coefficienti di fabbrica", "fabrikskoefficienter")                                    \
  X(TxtDemoNoAdjustment, "Mode démo activé, Ajustage Impossible", "Demo mode on, adjustment impossible",              \
    "Demomodus aktiv, Abgleich unmöglich", "Modo demo activado, ajuste imposible",                                    \
    "Modalità demo attiva, regolazione impossibile", "Demoläge på, justering omöjlig")                                \
  X(TxtRecoveryDone, "Récupération des coefficients effectuée", "Coefficients recovered",                             \
    "Koeffizienten wiederhergestellt", "Coeficientes recuperados", "Coefficienti ripristinati",                       \
    "Koefficienterna återställda")                                                                                    \
  X(TxtFactoryCalibrationMissing, "Coefficients usine introuvables", "Factory coefficients not found",                \
    "Werkskoeffizienten nicht gefunden", "Coeficientes de fábrica no encontrados",                                    \
    "Coefficienti di fabbrica non trovati", "Fabrikskoefficienterna hittades inte")                                   \
  /* the adjustment progress popup */                                                                                 \
  X(TxtCalibrating, "Etalonnage en cours…", "Calibrating…", "Kalibrierung läuft…", "Calibración en curso…",           \
    "Taratura in corso…", "Kalibrering pågår…")                                                                       \
  /* the service adjustment page */                                                                                   \
  X(TxtSeveralChannels, "Plusieurs\nvoies", "Several\nchannels", "Mehrere\nKanäle", "Varios\ncanales", "Più\ncanali", \
    "Flera\nkanaler")                                                                                                 \
  X(TxtSingleChannel, "Une seule\nvoie", "Single\nchannel", "Ein\nKanal", "Un solo\ncanal", "Un solo\ncanale",        \
    "En\nkanal")                                                                                                      \
  X(TxtAdjustOffset, "Offset", "Offset", "Offset", "Offset", "Offset", "Offset")                                      \
  X(TxtAdjustGain, "Gain", "Gain", "Verstärkung", "Ganancia", "Guadagno", "Förstärkning")                             \
  X(TxtAdjustShift, "Décalage", "Shift", "Versatz", "Desplazamiento", "Spostamento", "Förskjutning")                  \
  X(TxtAdjustColdJunction, "Soudure\nfroide", "Cold\njunction", "Kalte\nLötstelle", "Unión\nfría", "Giunto\nfreddo",  \
    "Kall\nlödpunkt")                                                                                                 \
  X(TxtBatteryWord, "Batterie", "Battery", "Batterie", "Batería", "Batteria", "Batteri")                              \
  X(TxtBacklightWord, "Backlight", "Backlight", "Backlight", "Backlight", "Backlight", "Backlight")                   \
  X(TxtMotorTorque, "Couple\nmoteur", "Motor\ntorque", "Motor-\nmoment", "Par\nmotor", "Coppia\nmotore",              \
    "Motor-\nmoment")                                                                                                 \
  X(TxtPrinterCpld, "CPLD\nimprimante", "Printer\nCPLD", "Drucker-\nCPLD", "CPLD\nimpresora", "CPLD\nstampante",      \
    "Skrivar-\nCPLD")                                                                                                 \
  X(TxtPtChannels, "Voies Pt", "Pt channels", "Pt-Kanäle", "Canales Pt", "Canali Pt", "Pt-kanaler")                   \
  X(TxtAChannels, "Voies A", "A channels", "A-Kanäle", "Canales A", "Canali A", "A-kanaler")                          \
  X(TxtAdjustRun, "Ajustage", "Adjust", "Abgleich", "Ajuste", "Regolazione", "Justering")                             \
  X(TxtAdjustRange, "Calibre", "Range", "Bereich", "Rango", "Portata", "Område")                                      \
  X(TxtCalibrator, "Calibrateur ", "Calibrator ", "Kalibrator ", "Calibrador ", "Calibratore ", "Kalibrator ")        \
  X(TxtUniversalChannel, "Voie Universelle", "Universal channel", "Universalkanal", "Canal universal",                \
    "Canale universale", "Universalkanal")                                                                            \
  X(TxtColdJunctionHeader, "Soudure froide", "Cold junction", "Kalte Lötstelle", "Unión fría", "Giunto freddo",       \
    "Kall lödpunkt")                                                                                                  \
  X(TxtDrawer, "Tiroir", "Drawer", "Modul", "Cajón", "Cassetto", "Låda")                                              \
  X(TxtDrawerValue, "Valeur", "Value", "Wert", "Valor", "Valore", "Värde")                                            \
  X(TxtFourWireResistance, "Resistance 4 fils", "4-wire resistance", "4-Leiter-Widerstand", "Resistencia 4 hilos",    \
    "Resistenza 4 fili", "4-trådsresistans")                                                                          \
  X(TxtPtChannel1, "Voie Pt1", "Pt1 channel", "Kanal Pt1", "Canal Pt1", "Canale Pt1", "Kanal Pt1")                    \
  X(TxtModuleNumberWord, "NumMod", "ModNo", "ModNr", "NumMód", "NumMod", "ModNr")                                     \
  X(TxtOperatingTime, "Temps de fonctionnement", "Operating time", "Betriebszeit", "Tiempo de funcionamiento",        \
    "Tempo di funzionamento", "Drifttid")                                                                             \
  X(TxtAdjustmentSaved, "Ajustage effectué\nValeur sauvegardée", "Adjustment done\nValue saved",                      \
    "Abgleich ausgeführt\nWert gespeichert", "Ajuste realizado\nValor guardado",                                      \
    "Regolazione eseguita\nValore salvato", "Justering utförd\nVärdet sparat")                                        \
  X(TxtCalibrationIncomplete, "Etalonnage incomplet ou incorrect", "Calibration incomplete or incorrect",             \
    "Kalibrierung unvollständig oder falsch", "Calibración incompleta o incorrecta", "Taratura incompleta o errata",  \
    "Kalibreringen ofullständig eller felaktig")                                                                      \
  X(TxtBoardWord, "Carte", "Board", "Karte", "Tarjeta", "Scheda", "Kort")                                             \
  X(TxtNotAvailable, "n/a", "n/a", "n/v", "n/d", "n/d", "e/t")                                                        \
  /* the battery and backlight window */                                                                              \
  X(TxtBatteryVoltage, "Tension batterie", "Battery voltage", "Batteriespannung", "Tensión batería",                  \
    "Tensione batteria", "Batterispänning")                                                                           \
  X(TxtBatteryCoefficient, "Coefficient", "Coefficient", "Koeffizient", "Coeficiente", "Coefficiente", "Koefficient") \
  X(TxtMinimumBacklight, "Mini backlight", "Minimum backlight", "Min. Backlight", "Backlight mín.", "Backlight min.", \
    "Min. bakgrundsljus")

// Several properties of these strings matter to code that uses them. TxtNotAvailable varies by
// language (n/a, n/v, n/d, e/t), so comparing a shown value with "n/a" would match only in French
// and English. TxtCalibrating ends in the single character …, not three dots; in UTF-8 it takes
// three bytes, so "Calibrating…" is 12 characters but 14 bytes plus the terminator, and a buffer
// sized by characters is too short. In "Motor-\nmoment" or "Drucker-\nCPLD" the hyphen belongs to
// the line break, so turning \n into a space leaves "Motor- moment". TxtCalibrator alone ends in a
// space, ready for text joined after it.
QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_SERVICE)
