// The remote channel commands. Until they are built each handler
// refuses with a context error (and an empty reply text), so a client
// gets a clear answer and nothing changes.
#include "remote/command_handlers.h"

void OnRemoteSetValid() { RemoteCommandNotBuilt(); }
void OnRemoteQueryValid() { RemoteCommandNotBuilt(); }
void OnRemoteQueryValidItem() { RemoteCommandNotBuilt(); }
void OnRemoteSetChannel() { RemoteCommandNotBuilt(); }
void OnRemoteQueryChannel() { RemoteCommandNotBuilt(); }
void OnRemoteQueryChannelItem() { RemoteCommandNotBuilt(); }
void OnRemoteQueryRdc() { RemoteCommandNotBuilt(); }
void OnRemoteQueryRdcItem() { RemoteCommandNotBuilt(); }
void OnRemoteSetName() { RemoteCommandNotBuilt(); }
void OnRemoteQueryName() { RemoteCommandNotBuilt(); }
void OnRemoteSetRange() { RemoteCommandNotBuilt(); }
void OnRemoteQueryRange() { RemoteCommandNotBuilt(); }
void OnRemoteQueryRangeItem() { RemoteCommandNotBuilt(); }
void OnRemoteSetOffAuto() { RemoteCommandNotBuilt(); }
void OnRemoteQueryOffAuto() { RemoteCommandNotBuilt(); }
void OnRemoteSetFilter() { RemoteCommandNotBuilt(); }
void OnRemoteQueryFilter() { RemoteCommandNotBuilt(); }
void OnRemoteQueryType() { RemoteCommandNotBuilt(); }
void OnRemoteSetTypeVoltage() { RemoteCommandNotBuilt(); }
void OnRemoteSetTypeShunt() { RemoteCommandNotBuilt(); }
void OnRemoteSetTypeFreq() { RemoteCommandNotBuilt(); }
void OnRemoteSetTypePt100() { RemoteCommandNotBuilt(); }
void OnRemoteSetTypeThermo() { RemoteCommandNotBuilt(); }
void OnRemoteSetTypeGauge() { RemoteCommandNotBuilt(); }
void OnRemoteSetTypeCounter() { RemoteCommandNotBuilt(); }
void OnRemoteSetTypePwm() { RemoteCommandNotBuilt(); }
void OnRemoteSetUnit() { RemoteCommandNotBuilt(); }
void OnRemoteQueryUnit() { RemoteCommandNotBuilt(); }
void OnRemoteSetTypePt1000() { RemoteCommandNotBuilt(); }
void OnRemoteSetTypeResistance() { RemoteCommandNotBuilt(); }
void OnRemoteSetThreshold() { RemoteCommandNotBuilt(); }
void OnRemoteQueryThreshold() { RemoteCommandNotBuilt(); }
void OnRemoteQueryThresholdItem() { RemoteCommandNotBuilt(); }
void OnRemoteSetFuncMath() { RemoteCommandNotBuilt(); }
void OnRemoteQueryFuncMath() { RemoteCommandNotBuilt(); }
void OnRemoteSetCoeff() { RemoteCommandNotBuilt(); }
void OnRemoteQueryCoeff() { RemoteCommandNotBuilt(); }
void OnRemoteQueryCoeffItem() { RemoteCommandNotBuilt(); }
void OnRemoteSetUnitFunction() { RemoteCommandNotBuilt(); }
void OnRemoteQueryUnitFunction() { RemoteCommandNotBuilt(); }
void OnRemoteSetFuncXy() { RemoteCommandNotBuilt(); }
void OnRemoteQueryFuncXy() { RemoteCommandNotBuilt(); }
void OnRemoteSetMath() { RemoteCommandNotBuilt(); }
void OnRemoteQueryMath() { RemoteCommandNotBuilt(); }
void OnRemoteSetMathDef() { RemoteCommandNotBuilt(); }
void OnRemoteQueryMathItem() { RemoteCommandNotBuilt(); }
void OnRemoteSetOnOff() { RemoteCommandNotBuilt(); }
void OnRemoteQueryOnOff() { RemoteCommandNotBuilt(); }
void OnRemoteSetCalDec() { RemoteCommandNotBuilt(); }
void OnRemoteQueryCalDec() { RemoteCommandNotBuilt(); }
void OnRemoteQueryCalDecItem() { RemoteCommandNotBuilt(); }
void OnRemoteSetChannelSampPeriod() { RemoteCommandNotBuilt(); }
void OnRemoteQueryChannelSampPeriod() { RemoteCommandNotBuilt(); }
