// The touch panel: an I2C touch controller found by probing the bus at
// start-up, its pen line on pin 36 (0 while touched), and the touch thread
// that turns its reports into mouse messages for MainWindow (position in the
// second parameter as y x 65536 + x, screen pixels 0..1023 x 0..599).
//
// Controllers: variant 0 at 0x41 (ranges read from it, position at register
// 0x10), variant 1 at 0x04 (12-bit reports over 0..2047), variant 2 at 0x2A
// (reports over 0..16384).
#pragma once
#include <cstdint>
#include <memory>

#include "platform/os/thread.h"

constexpr uint8_t kTouchAddress0 = 0x41;
constexpr uint8_t kTouchAddress1 = 0x04;
constexpr uint8_t kTouchAddress2 = 0x2A;
// Variant 0 posts a move only once the point has moved this far.
constexpr int kTouchMoveMinX = 21;
constexpr int kTouchMoveMinY = 13;

extern int32_t TouchVariant;  // -1 no controller (before detection), 0, 1, 2
extern int32_t TouchXRange;   // coordinate ranges (variant 0 read, 2: 16384)
extern int32_t TouchYRange;
extern int32_t TouchDown;   // 1 between a button-down and a button-up (variants 1, 2)
extern int32_t LastTouchX;  // the last position posted
extern int32_t LastTouchY;

// I2C set-up, detection and the controller's start with its thread; 1 when a
// controller was found and started, else 0 (the instrument is then operated
// remotely only).
int InitTouchPanel();
void DetectTouchController();
// The variant's initialisation; 0 without a controller. A variant-0
// controller that reports a zero range counts as absent.
int InitTouchController();
// One read of the variant's reader; 0 without a controller.
int DispatchTouchRead();
// Readers: run while the pen is down, posting as they go; 0 when a read failed.
int TouchRead();
int ReadTouchVariant1();
int ReadTouchVariant2();

uint32_t TouchIrqThread();
extern std::shared_ptr<plat::Thread> TouchIrqThreadHandle;
// Ends the touch thread and waits for it (tests and a restart; on the
// instrument it runs until the process ends).
void StopTouchPanel();
