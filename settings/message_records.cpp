#include "settings/message_records.h"

#include "core/texts/all_texts.h"

const MessageBoxRecord MessageRecords[kMessageRecordCount] = {
    {1, 10, 0, &TxtFileStateDiskError},
    {1, 10, 0, &TxtMsgDiskErrorSpaced},
    {2, 10, 0, &TxtFileStateFileFull},
    {1, 10, 0, &TxtFileStateDiskFull},
    {2, 10, 0, &TxtMsgTextFile},
    {1, 10, 0, &TxtMsgBadFileName},
    {1, 12, 0, &TxtPleaseWait},
    {1, 12, 0, &TxtMsgImpossible},
    {3, 10, 0, &TxtRecordBadFile},
    {3, 10, 0, &TxtRecordChecksumError},
    {3, 10, 0, &TxtRecordWrongMode},
    {2, 10, 0, &TxtMsgAttention},
    {1, 10, 0, &TxtUpdateFileMissing},
    {7, 7, 0, &TxtMsgStartCalibration},
    {2, 6, 0, &TxtRecoverFactoryCoefficients},
    {3, 10, 0, &TxtMsgApplySignal},
    {3, 10, 0, &TxtMsgElectricalAdjustment},
    {3, 10, 0, &TxtRestartRecorder},
    {2, 6, 0, &TxtMsgSaveError},
    {1, 10, 0, &TxtMsgWriteOk},
    {2, 10, 0, &TxtImpossibleMode},
    {1, 10, 0, &TxtMsgFftAnalysis},
    {3, 10, 0, &TxtMsgModeMemory},
    {3, 10, 0, &TxtMsgModeTemplate},
    {3, 10, 0, &TxtMsgModeFile},
    {3, 10, 0, &TxtMsgModeDirect},
    {3, 10, 0, &TxtSaveProgressTitle},
    {2, 10, 0, &TxtPrintingConfiguration},
    {2, 10, 0, &TxtPrintingConfiguration},
    {3, 10, 0, &TxtConfigurationDiffers},
    {2, 10, 0, &TxtCopyThisFile},
    {2, 10, 0, &TxtMsgWantToChange},
    {2, 10, 0, &TxtMsgCannotOpen},
    {4, 10, 0, &TxtPowerOffQuestion},
    {3, 10, 0, &TxtMsgAttentionThe},
};

bool PostMessageRecord(MessageRecordId id) {
  CurrentMessageBox = MessageRecord(id);
  return PostCurrentMessageBox();
}
