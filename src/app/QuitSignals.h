#pragma once

class QObject;

// A logout, a closed terminal or a task manager ends the program with
// SIGHUP, SIGINT or SIGTERM. Each of them quits through "Kilépés", so the
// settings file is written as on any other quit. The signal handler only
// writes a byte to a socket; the quit itself runs in the event loop. A signal
// that was ignored when the program started (nohup) stays ignored.
//
// SIGXFSZ is ignored: beyond a file-size limit a write then fails, and the
// settings file is kept as it was, instead of the program being killed.
//
// Called once, at start-up; `owner` owns the socket's notifier.
void installQuitSignals(QObject *owner);
