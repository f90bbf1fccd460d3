// Working values of the legacy pages whose items edit a copy of a setting
// (the item's handler stores the copy where it belongs), and the choice
// texts those pages rewrite at run time. The records of MenuRecords
// (settings/menu_items.h) point into them.
#pragma once
#include <cstdint>

#include "core/lang_text.h"

// ---- the legacy channel page ----
struct ChannelPageValues {
  uint8_t ChannelChoice;    // the channel choice (30 channels)
  uint8_t InputType;        // the input type list
  uint8_t Thermocouple;     // "JKTSBENCLR"
  uint8_t Compensated;      // "Compensé" / "Non compensé"
  uint8_t TemperatureUnit;  // "Celsius" / "Fahrenheit" / "Kelvin"
  uint8_t Coupling;         // "Direct" 0 / "RMS" 1
  int16_t Threshold;        // "Seuil" in tenths of a volt
  uint8_t Shunt;            // "1 m" .. "50" ohms
  uint8_t ShuntOff;         // "Sans" / "Disabled"
  uint16_t Resistance;      // "R" in hundredths of an ohm, 0..3000
  uint8_t ScalingMode;      // "Sans" 0 / "Unité" "Changement " 1 / "Calcul" 2
  uint8_t CalculationType;  // "aX + b" .. (7 choices)
  uint8_t NumberFormat;     // "ISO" .. (3 choices)
  uint8_t Counter;          // the counter the two arrows step
  float Zero;               // "Raz zéro" sets it to 0
  int8_t Position;          // "Position", -100..100
  uint8_t ZeroFlag;         // "Zéro" "non" / "oui"
  uint8_t Thickness;        // "Pixel", 1..8
  uint8_t HeightMm;         // the channel's height in millimetres, 4..250
  uint8_t FunctionValid;    // "Fonc valid" "non" / "oui"
  uint16_t FilterCutoff;    // "Filtre" " Hz" in tenths, 0..6553.5
  uint16_t Span;            // "Echelle" in tenths of the channel's unit
};
extern ChannelPageValues LegacyChannelPage;

// ---- the setup files (the configuration level) ----
constexpr int kSetupFileNameLength = 144;
struct SetupFilesValues {
  uint8_t FileNumber;                       // "Numéro fichier", 1..15
  uint8_t FileKind;                         // "Fichier" "binaire" / "texte"
  char FileName[kSetupFileNameLength + 1];  // "Sauve"
};
extern SetupFilesValues SetupFilesPage;

// ---- the network analysis pages ----
struct NetworkPageValues {
  uint8_t DisplayMode;     // the display-mode radios: oscilloscope, harmonics, parameters, Fresnel
  uint8_t ParameterCount;  // "Nombre paramètres"
  uint8_t Quantity;        // "Tension" ..
  uint8_t Form;            // "rms" ..
  uint8_t Power;           // "P" / "Q" / "S"
  uint8_t Phase;           // "U1" ..
  uint8_t Channel;         // "Voie "
  uint8_t Shown;           // "Affichage " "Off" / "On"
  uint8_t Range;           // "Calibre"
  uint16_t Ratio;          // "Rapport", tenths
  uint16_t Primary;        // "Primaire", tenths
  uint16_t Secondary;      // "Secondaire", tenths
  uint8_t PerThousand;     // "/1000" off / on
  uint8_t SensorOutput;    // " mV" / " mA"
  uint8_t Clamp;           // "Pince" off / on
};
extern NetworkPageValues NetworkPage;

// ---- choice texts rewritten at run time ----
// A text buffer that a record shows as a label or second text: the text (at
// most kRunTimeTextMax characters) and five repeat markers, the same in every
// language.
constexpr int kRunTimeTextMax = 16;
constexpr int kRunTimeTextSize = kRunTimeTextMax + 8;
void SetRunTimeText(char* bytes, const char* text);
// The channel choices of the 30-channel items: entry k is the channel
// identifier of first + k ("A1", "FA1"), the same in the six languages.
constexpr int kChannelChoiceEntries = 30;
constexpr int kChannelChoiceEntryBytes = 24;
extern char ChannelChoiceBytes[kChannelChoiceEntries * kChannelChoiceEntryBytes];
extern const LangText ChannelChoiceList;
void BuildChannelChoiceList(uint8_t first);

// ---- the measurement list ("Calcul math.") ----
// The "Voie" choice text: the chosen channel's identifier, or in
// network-analysis mode the parameter's record label.
extern char MeasurementChannelChoice[kRunTimeTextSize];
extern const LangText MeasurementChannelChoiceText;

// Tests: every page value as at start.
void ResetLegacyPageValues();
