// Ending the program from inside a handler: the request is posted, so the
// handler (and whatever called it) finishes first, and the event loop ends
// with the request's exit code when it next runs. A request made before the
// loop has started is kept until it starts, never lost.
#pragma once

#include <cstdint>

// Asks the program to end with this exit code (the first request counts).
void PostQuit(int32_t code);

// Whether a quit has been asked for, and with which code.
bool QuitRequested(int32_t* code = nullptr);

// Runs the application's event loop, or returns at once when a quit was
// asked for before; the exit code. The request is spent either way.
int32_t RunEventLoop();
