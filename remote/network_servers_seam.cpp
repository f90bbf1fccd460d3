// Stand-in for the REST, live-values and Modbus servers until they are
// built: the listen calls succeed without a socket and the server threads
// end at once.
#include "core/call_trace.h"
#include "remote/remote_services.h"

volatile uint8_t ModbusStopFlag = 0;

int HttpListen(uint16_t port) {
  NoteSeamCall("HttpListen", port);
  return 0;
}
uint32_t HttpServerThread() { return 0; }
int LiveValuesListen(uint16_t port) {
  NoteSeamCall("LiveValuesListen", port);
  return 0;
}
uint32_t LiveValuesThread() { return 0; }
uint32_t ModbusServerThread() { return 0; }
int CloseModbusListener() {
  NoteSeamCall("CloseModbusListener");
  return 0;
}
