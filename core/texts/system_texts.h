// Texts of settings, files and system pages (ui/system/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

// Collects the wording of the network, Modbus, Wi-Fi, clock, update, file and configuration
// windows as one X list, which yields nothing until a macro is supplied for X. A text with several
// entries holds six strings for each, so TxtMonthFullNames has 12 x 6 = 72, and March in German is
// string 2 x 6 + 2 = 14, counted from zero. Commas decide the count: two neighbouring literals
// without one, as in TxtWifiForgetQuestion, form a single string. Remarks inside the list need the
// block form, since the backslashes join the lines and a line remark would swallow all that
// follows.
#define QAR_TEXTS_SYSTEM(X)                                                                                               \
  /* the network window: address captions and keypad legends */                                                           \
  X(TxtIpAddress, "Adresse IP", "IP address", "IP-Adresse", "Dirección IP", "Indirizzo IP", "IP-adress")                  \
  X(TxtSubnetMask, "Masque", "Mask", "Maske", "Máscara", "Maschera", "Mask")                                              \
  X(TxtGateway, "Passerelle", "Gateway", "Gateway", "Puerta de enlace", "Gateway", "Gateway")                             \
  X(TxtWifiNetworks, "Réseaux Wi-Fi", "Wi-Fi networks", "WLAN-Netze", "Redes Wi-Fi", "Reti Wi-Fi", "Wi-Fi-nätverk")       \
  X(TxtMacAddress, "Adresse MAC", "MAC address", "MAC-Adresse", "Dirección MAC", "Indirizzo MAC", "MAC-adress")           \
  X(TxtDhcp, "DHCP", "DHCP", "DHCP", "DHCP", "DHCP", "DHCP")                                                              \
  X(TxtInvalidIpAddress, "Adresse IP invalide veuillez respecter le format de saisie \n XXX.XXX.XXX.XXX",                 \
    "Invalid IP address please keep to the entry format \n XXX.XXX.XXX.XXX",                                              \
    "Ungültige IP-Adresse bitte das Eingabeformat einhalten \n XXX.XXX.XXX.XXX",                                          \
    "Dirección IP no válida respete el formato de entrada \n XXX.XXX.XXX.XXX",                                            \
    "Indirizzo IP non valido rispettare il formato di inserimento \n XXX.XXX.XXX.XXX",                                    \
    "Ogiltig IP-adress följ inmatningsformatet \n XXX.XXX.XXX.XXX")                                                       \
  /* the Modbus server window */                                                                                          \
  X(TxtModbusTitle, "Serveur Modbus TCP", "Modbus TCP server", "Modbus-TCP-Server", "Servidor Modbus TCP",                \
    "Server Modbus TCP", "Modbus TCP-server")                                                                             \
  X(TxtModbusState, "Etat serveur Modbus", "Modbus server state", "Modbus-Serverstatus", "Estado del servidor Modbus",    \
    "Stato server Modbus", "Modbus-serverns status")                                                                      \
  X(TxtPort, "Port", "Port", "Port", "Puerto", "Porta", "Port")                                                           \
  /* the Wi-Fi networks window */                                                                                         \
  X(TxtWifiConnect, "Se connecter", "Connect", "Verbinden", "Conectar", "Connetti", "Anslut")                             \
  X(TxtWifiAuthOpen, "ouvert", "open", "offen", "abierto", "aperto", "öppen")                                             \
  X(TxtWifiAuthShared, "partagé", "shared", "gemeinsam", "compartido", "condiviso", "delad")                              \
  X(TxtWifiCipherNone, "aucun", "none", "keine", "ninguno", "nessuno", "ingen")                                           \
  X(TxtWifiForget, "Oublier les\nréseaux", "Forget the\nnetworks", "Netze\nvergessen", "Olvidar las\nredes",              \
    "Dimenticare\nle reti", "Glöm\nnätverken")                                                                            \
  X(TxtWifiPasswordPrompt, "Veuillez saisir le mot de passe de ", "Please enter the password of ",                        \
    "Bitte Passwort eingeben für ", "Introduzca la contraseña de ", "Inserire la password di ",                           \
    "Ange lösenordet för ")                                                                                               \
  X(TxtWifiConnectQuestion, "Voulez vous vous connecter à", "Do you want to connect to",                                  \
    "Möchten Sie sich verbinden mit", "¿Desea conectarse a", "Vuoi connetterti a", "Vill du ansluta till")                \
  X(TxtWifiDisconnectQuestion, "Voulez-vous vous deconnecter de ", "Do you want to disconnect from ",                     \
    "Möchten Sie die Verbindung trennen von ", "¿Desea desconectarse de ", "Vuoi disconnetterti da ",                     \
    "Vill du koppla från ")                                                                                               \
  X(TxtWifiForgetQuestion,                                                                                                \
    "Voulez-vous vraiment oublier les réseaux enregistrés?\nVous devrez redémarrer l'appareil pour prendre en compte " \
    "les modifications.",                                                                                                 \
    "Do you really want to forget the saved networks?\nYou will have to restart the instrument for the changes to "       \
    "take effect.",                                                                                                       \
    "Wollen Sie die gespeicherten Netze wirklich vergessen?\nSie müssen das Gerät neu starten, damit die Änderungen "  \
    "wirksam werden.",                                                                                                    \
    "¿Desea realmente olvidar las redes guardadas?\nDeberá reiniciar el aparato para que se apliquen los cambios.",       \
    "Vuole davvero dimenticare le reti salvate?\nDovrà riavviare lo strumento per applicare le modifiche.",               \
    "Vill du verkligen glömma de sparade nätverken?\nDu måste starta om instrumentet för att ändringarna ska gälla.")     \
  X(TxtWifiConnecting, "Connexion en cours", "Connecting", "Verbindung wird aufgebaut", "Conectando",                     \
    "Connessione in corso", "Ansluter")                                                                                   \
  X(TxtWifiConnectionMade, "Connexion établie", "Connection established", "Verbindung hergestellt",                       \
    "Conexión establecida", "Connessione stabilita", "Anslutning upprättad")                                              \
  X(TxtWifiConnectionFailed, "Connexion échouée", "Connection failed", "Verbindung fehlgeschlagen",                       \
    "Conexión fallida", "Connessione non riuscita", "Anslutningen misslyckades")                                          \
  X(TxtWifiDisconnected, "Déconnecté", "Disconnected", "Getrennt", "Desconectado", "Disconnesso", "Frånkopplad")          \
  X(TxtWifiConnectedTo, "connecté", "connected", "verbunden", "conectado", "connesso", "ansluten")                        \
  /* the date and time window (TxtMonthFullNames: the twelve month names, January first) */                               \
  X(TxtNoSynchronisation, "Aucune Synchronisation", "No Synchronization", "Keine Synchronisierung",                       \
    "Sin sincronización", "Nessuna sincronizzazione", "Ingen synkronisering")                                             \
  X(TxtNtp, "NTP", "NTP", "NTP", "NTP", "NTP", "NTP")                                                                     \
  X(TxtNtpServer, "Serveur NTP", "NTP Server", "NTP-Server", "Servidor NTP", "Server NTP", "NTP-server")                  \
  X(TxtUtc, "UTC", "UTC", "UTC", "UTC", "UTC", "UTC")                                                                     \
  X(TxtTimeCaption, "Heure ", "Time", "Uhrzeit", "Hora", "Ora", "Tid")                                                    \
  X(TxtDateCaption, "Date", "Date", "Datum", "Fecha", "Data", "Datum")                                                    \
  X(TxtFormatCaption, "Format", "Format", "Format", "Formato", "Formato", "Format")                                       \
  X(TxtMonthFullNames, "janvier", "January", "Januar", "enero", "gennaio", "januari", "février", "February",              \
    "Februar", "febrero", "febbraio", "februari", "mars", "March", "März", "marzo", "marzo", "mars", "avril", "April",    \
    "April", "abril", "aprile", "april", "mai", "May", "Mai", "mayo", "maggio", "maj", "juin", "June", "Juni",            \
    "junio", "giugno", "juni", "juillet", "July", "Juli", "julio", "luglio", "juli", "août", "August", "August",          \
    "agosto", "agosto", "augusti", "septembre", "September", "September", "septiembre", "settembre", "september",         \
    "octobre", "October", "Oktober", "octubre", "ottobre", "oktober", "novembre", "November", "November", "noviembre",    \
    "novembre", "november", "décembre", "December", "Dezember", "diciembre", "dicembre", "december")                      \
  X(TxtEnterPasswordOf, "Veuillez saisir le mot de passe de ", "Please enter the password of ",                           \
    "Bitte geben Sie das Passwort ein von ", "Introduzca la contraseña de ", "Inserire la password di ",                  \
    "Ange lösenordet för ")                                                                                               \
  /* the version window and the software update */                                                                        \
  X(TxtSoftwareUpdate, "Modification version", "Software update", "Software-Aktualisierung",                              \
    "Actualización del software", "Aggiornamento software", "Programuppdatering")                                         \
  X(TxtUpdateFileMissing, "Fichier release absent ou corrompu", "Wrong or missing update file",                           \
    "Update-Datei fehlt oder ist beschädigt", "Archivo de actualización ausente o dañado",                                \
    "File di aggiornamento assente o danneggiato", "Uppdateringsfil saknas eller är skadad")                              \
  X(TxtUpdateRecovering, "Récupération fichier", "Recovering files", "Datei wird geholt", "Recuperación archivo",         \
    "Recupero file", "Hämtar fil")                                                                                        \
  X(TxtPleaseWait, "Attendez svp . . .", "Wait please . . .", "Bitte warten . . .", "Espere por favor . . .",             \
    "Attendere prego . . .", "Vänta . . .")                                                                               \
  X(TxtRestartRecorder, "Relancer l'enregistreur", "Restart the recorder ", "Schreiber neu starten ",                     \
    "Reinicie el registrador ", "Riavviare il registratore ", "Starta om skrivaren ")                                     \
  /* the file window */                                                                                                   \
  X(TxtFreeSpaceOn, "libres sur", "free space on", "frei von", "libres de", "liberi su", "ledigt av")                     \
  X(TxtByteLetter, "o", "B", "B", "b", "o", "B")                                                                          \
  X(TxtSelectFile, "Veuillez sélectionner un fichier", "Please, select a file", "Bitte eine Datei wählen",                \
    "Seleccione un archivo", "Selezionare un file", "Välj en fil")                                                        \
  X(TxtRecordFolderLevel, "Choisissez un dossier situé à la racine du volume",                                            \
    "Please choose a folder at the root of the volume", "Bitte einen Ordner direkt im Wurzelverzeichnis wählen",          \
    "Elija una carpeta situada en la raíz del volumen", "Scegliere una cartella nella radice del volume",                 \
    "Välj en mapp direkt under volymens rot")                                                                             \
  /* the file window's actions and the replay question */                                                                 \
  X(TxtCopyThisFile, "Copier le fichier", "Copy this file", "Datei kopieren", "Copiar el archivo", "Copiare il file",     \
    "Kopiera filen")                                                                                                      \
  X(TxtCopyToUsbKey, "sur la clé USB", "to USB Key", "auf USB-Stick", "a la llave USB", "sulla chiave USB",               \
    "till USB-minnet")                                                                                                    \
  X(TxtCopyToSdCard, "sur la carte SD", "to the SD card", "auf SD-Karte", "a la tarjeta SD", "sulla scheda SD",           \
    "till SD-kortet")                                                                                                     \
  X(TxtEraseFolder, "Supprimer le dossier", "Erase directory ", "Ordner löschen", "Borrar la carpeta",                    \
    "Cancellare la cartella", "Radera mappen")                                                                            \
  X(TxtEraseFile, "Supprimer le fichier", "Erase file", "Datei löschen", "Borrar el archivo", "Cancellare il file",       \
    "Radera filen")                                                                                                       \
  X(TxtRemovingFiles, "Suppression des fichiers en cours", "Removing files", "Dateien werden gelöscht",                   \
    "Borrando archivos", "Cancellazione file in corso", "Raderar filer")                                                  \
  X(TxtDeleteFailed, "La suppression a échoué :", "The delete failed:", "Löschen fehlgeschlagen:",                        \
    "El borrado ha fallado:", "Cancellazione non riuscita:", "Raderingen misslyckades:")                                  \
  X(TxtRootNotDeleted, "La racine du volume ne peut pas être supprimée", "The root of the volume cannot be erased",       \
    "Das Wurzelverzeichnis kann nicht gelöscht werden", "La raíz del volumen no se puede borrar",                         \
    "La radice del volume non può essere cancellata", "Volymens rot kan inte raderas")                                    \
  X(TxtFileNamePrompt, "Nom de fichier", "File name", "Dateiname", "Nombre de archivo", "Nome del file", "Filnamn")       \
  X(TxtInvalidFileName, "Nom de fichier invalide", "Invalid file name", "Ungültiger Dateiname",                           \
    "Nombre de archivo no válido", "Nome del file non valido", "Ogiltigt filnamn")                                        \
  X(TxtReplaceFile, "Remplacer fichier", "Replace file", "Datei ersetzen", "Reemplazar archivo", "Sostituire il file",    \
    "Ersätt filen")                                                                                                       \
  X(TxtNewFolderPrompt, "Entrez le nom du nouveau répertoire", "Type the new folder name",                                \
    "Name des neuen Ordners eingeben", "Escriba el nombre de la nueva carpeta",                                           \
    "Digitare il nome della nuova cartella", "Skriv den nya mappens namn")                                                \
  X(TxtCannotCreateFolder, "Impossible de créer le répertoire", "Unable to create directory",                             \
    "Ordner kann nicht erstellt werden", "No se puede crear la carpeta", "Impossibile creare la cartella",                \
    "Kan inte skapa mappen")                                                                                              \
  X(TxtNotSetupFile, "Ce fichier n'est pas un fichier de configuration", "The file must be a setup file",                 \
    "Die Datei muss eine Konfigurationsdatei sein", "El archivo debe ser un archivo de configuración",                    \
    "Il file deve essere un file di configurazione", "Filen måste vara en konfigurationsfil")                             \
  X(TxtLoadSetupQuestion, "Charger la configuration sélectionnée?", "Load the selected configuration file?",              \
    "Gewählte Konfiguration laden?", "¿Cargar la configuración seleccionada?",                                            \
    "Caricare la configurazione selezionata?", "Ladda den valda konfigurationen?")                                        \
  X(TxtFileErrorWarning, "Attention le fichier est erroné", "File error warning", "Achtung, Datei fehlerhaft",            \
    "Atención, archivo erróneo", "Attenzione, file errato", "Varning, felaktig fil")                                      \
  X(TxtHeaderWrongForMode, "entête faux pour ce mode", "File header is wrong or", "falscher Kopf für diesen Modus",       \
    "cabecera errónea para este modo", "intestazione errata per questo modo", "fel filhuvud för detta läge")              \
  X(TxtOrFileEmpty, "ou le fichier est vide", "or file is empty (no samples)", "oder die Datei ist leer",                 \
    "o el archivo está vacío", "o il file è vuoto", "eller filen är tom")                                                 \
  X(TxtAttentionCaps, "ATTENTION", "WARNING", "ACHTUNG", "ATENCIÓN", "ATTENZIONE", "VARNING")                             \
  X(TxtEmptyFile, "Fichier vide", "Empty file", "Leere Datei", "Archivo vacío", "File vuoto", "Tom fil")                  \
  X(TxtUnsupportedFormat, "Format de fichier non supporté", "Unsupported file format",                                    \
    "Dateiformat nicht unterstützt", "Formato de archivo no soportado", "Formato file non supportato",                    \
    "Filformatet stöds inte")                                                                                             \
  X(TxtLoadWord, "Charger", "Load", "Datei", "Cargar", "Caricare", "Ladda")                                               \
  X(TxtFileWord, "fichier", "file", "laden", "archivo", "file", "fil")                                                    \
  X(TxtLoadSetupWord, "Charger", "Load", "Konfiguration", "Cargar", "Caricare", "Ladda")                                  \
  X(TxtSetupWord, "configuration", "setup ", "laden", "configuración", "configurazione", "konfiguration")                 \
  /* the configuration page */                                                                                            \
  X(TxtLanguage, "Langue", "Language", "Sprache", "Idioma", "Lingua", "Språk")                                            \
  X(TxtScreenOff, "Extinction lumière écran", "Screen backlight shut off", "Bildschirm-Abschaltung",                      \
    "Apagado de pantalla", "Spegnimento schermo", "Skärmsläckning")                                                       \
  X(TxtScreenOffNone, "Sans", "Disabled", "Aus", "Desactivado", "Disattivato", "Av")                                      \
  X(TxtVnc, "VNC", "VNC", "VNC", "VNC", "VNC", "VNC")                                                                     \
  X(TxtAdditionalOption, "Option supplémentaire", "Additional option", "Zusatzoption", "Opción adicional",                \
    "Opzione aggiuntiva", "Extra alternativ")                                                                             \
  X(TxtUpdateKey, "Mise à jour\nversion", "Software\nupdate", "Software-\nAktualisierung", "Actualizar\nversión",         \
    "Aggiornamento\nversione", "Uppdatera\nprogramvara")                                                                  \
  X(TxtDefaultSetup, "Initialisation configuration", "Default setup", "Standardkonfiguration",                            \
    "Configuración por defecto", "Configurazione predefinita", "Standardinställning")                                     \
  X(TxtLoadSetupFrom, "Récupérer", "Load", "Laden", "Cargar", "Caricare", "Ladda")                                        \
  X(TxtSaveSetupTo, "Sauver", "Save", "Speichern", "Guardar", "Salvare", "Spara")                                         \
  X(TxtOnDisk, "sur disque", "On disk", "auf Disk", "en disco", "su disco", "på disk")                                    \
  X(TxtNetworkCaption, "Réseau", "Network", "Netzwerk", "Red", "Rete", "Nätverk")                                         \
  X(TxtWifi, "Wi-Fi", "Wi-Fi", "WLAN", "Wi-Fi", "Wi-Fi", "Wi-Fi")                                                         \
  X(TxtResetSetupQuestion, "La configuration actuelle sera effacée. Continuer ?",                                         \
    "The current configuration will be lost. Continue?", "Die aktuelle Konfiguration geht verloren. Fortfahren?",         \
    "La configuración actual se perderá. ¿Continuar?", "La configurazione attuale andrà persa. Continuare?",              \
    "Den aktuella konfigurationen går förlorad. Fortsätta?")                                                              \
  X(TxtAlarmDisabled, "Sans alarme", "Alarm disabled", "Alarm aus", "Alarma desactivada", "Allarme disattivato",          \
    "Larm av")                                                                                                            \
  X(TxtAlarmOnRecord, "Alarme sur acquisition", "Alarm on record", "Alarm bei Erfassung", "Alarma en adquisición",        \
    "Allarme su acquisizione", "Larm vid insamling")                                                                      \
  X(TxtAlarmOnPaperError, "Alarme sur erreur papier", "Alarm on paper error", "Alarm bei Papierfehler",                   \
    "Alarma en error de papel", "Allarme su errore carta", "Larm vid pappersfel")                                         \
  X(TxtAlarmOnLogicChannels, "Alarme sur voies logiques", "Alarm on logical channels", "Alarm auf Logikkanälen",          \
    "Alarma en canales lógicos", "Allarme su canali logici", "Larm på logiska kanaler")                                   \
  /* the brightness window and the supplementary options window */                                                        \
  X(TxtScreenBrightness, "Luminosité écran", "Screen brightness", "Bildschirmhelligkeit", "Brillo de pantalla",           \
    "Luminosità schermo", "Skärmens ljusstyrka")                                                                          \
  X(TxtKeyBeep, "Bip clavier", "Keyboard beeper", "Tastenton", "Pitido de teclado", "Bip tastiera", "Knappljud")          \
  X(TxtRecorderLock, "Verrouillage de l'enregistreur", "Locking the recorder", "Schreiber sperren",                       \
    "Bloqueo del registrador", "Blocco del registratore", "Låsa skrivaren")                                               \
  X(TxtElectricalAdjustment, "Ajustage électrique", "Electronic calibration", "Elektrischer Abgleich",                    \
    "Ajuste eléctrico", "Taratura elettrica", "Elektrisk justering")                                                      \
  X(TxtStartScreen, "Ecran\nde démarrage", "Startup\nscreen", "Start-\nbildschirm", "Pantalla\nde inicio",                \
    "Schermata\niniziale", "Start-\nskärm")                                                                               \
  X(TxtModbusServerOption, "Serveur Modbus TCP", "Modbus TCP Server", "Modbus-TCP-Server", "Servidor Modbus TCP",         \
    "Server Modbus TCP", "Modbus TCP-server")                                                                             \
  X(TxtLockWarning,                                                                                                       \
    "Attention!\n\nAprès validation, le verrouillage de l'enregistreur\ninterviendra après 10 secondes...\n\n"          \
    "Pour déverrouiller appuyer 5 fois\nsur la touche en haut et à droite de l'écran",                                    \
    "Warning!\n\nAfter validation, the recorder will be locked\nafter 10 seconds...\n\n"                                  \
    "To unlock press 5 times\nthe key at the top right of the screen",                                                    \
    "Achtung!\n\nNach der Bestätigung wird der Schreiber\nnach 10 Sekunden gesperrt...\n\n"                              \
    "Zum Entsperren 5 mal\ndie Taste oben rechts am Bildschirm drücken",                                                  \
    "¡Atención!\n\nTras la validación, el registrador se bloqueará\ndespués de 10 segundos...\n\n"                   \
    "Para desbloquear pulse 5 veces\nla tecla de arriba a la derecha de la pantalla",                                     \
    "Attenzione!\n\nDopo la conferma, il registratore sarà bloccato\ndopo 10 secondi...\n\n"                             \
    "Per sbloccare premere 5 volte\nil tasto in alto a destra dello schermo",                                             \
    "Varning!\n\nEfter bekräftelse låses skrivaren\nefter 10 sekunder...\n\n"                                           \
    "Tryck 5 gånger på knappen\nuppe till höger på skärmen för att låsa upp")

// Hands the list over by name: with no parenthesis after it, the name is not expanded here and the
// receiving macro can apply it to an X of its own. That X must accept from 6 to 72 strings after
// the name. Some texts are halves of a phrase whose word order varies: TxtLoadWord and TxtFileWord
// give "Load", "file" but "Datei", "laden", so they must be shown in that order. TxtLoadSetupWord
// differs from TxtLoadWord only in German, so the two cannot be merged. The 10 seconds and 5
// presses in TxtLockWarning are plain text, repeated in all six languages.
QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_SYSTEM)
