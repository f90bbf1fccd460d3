// The chart renderer's off-screen drawing buffers.
#pragma once

// Allocates, zero-filled, the drawing buffers for the current screen size
// (ScreenWidth x ScreenHeight): two 32-bit frame buffers and five one-line
// buffers. Called once, at the end of InitDisplayGeometry.
void AllocDrawingBuffers();
