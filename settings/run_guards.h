// The run guards: what a page, a remote command or a background service asks
// before it changes a setting that must not move while the recorder runs.
// A busy answer tells the user "Arrêter le tracé ou l'acquisition" and the
// caller changes nothing.
//
// The guards read RecorderState (Prefs byte 2), TraceState (Shared(Prefs.RunTraceState),
// byte 4) and FileRecordState without a lock: an answer is a snapshot.
#pragma once
#include <cstdint>

// UI thread: with RecorderState and FileRecordState both 0 answers 0 and
// shows nothing; otherwise opens the error window with the stop-first text and
// answers non-zero. The plot state is not looked at.
uint8_t WarnIfRunning();
// Any thread: posts the stop-first text to the main window (code 16).
void PostStopFirstWarning();
// 1 while a plot/paper run (TraceState) or an acquisition (RecorderState) runs.
uint8_t IsRecorderRunning();
// Any thread: when IsRecorderRunning, posts the stop-first text and answers 1.
uint8_t PostWarnIfRunning();
// Any thread: the guard of a change of the whole setup (a recalled file, a
// received image, the factory setup). While a run goes on or a record file is
// still being written, posts the stop-first text and answers 1: the running
// record was made with the setup as it stands.
uint8_t PostWarnIfRecording();
// The power-analysis guard's answer (which posts its own warning), else the
// answer of PostWarnIfRunning.
uint8_t IsMenuActionBlocked();
// Only while RecorderState is 0: checks CurrentChannel and re-applies it;
// during a run the stored value stays unchecked and nothing is said.
void ApplyChannelSettingIfIdle();
// UI thread: with RecorderState and FileRecordState both 0, ResetMemoryBlocks;
// otherwise the stop-first error window.
void ResetBlocksIfIdle();
// Forgets the acquired blocks: the next acquisition start rebuilds the block
// ring (the exponent in use no longer matches the setup's).
void ResetMemoryBlocks();
