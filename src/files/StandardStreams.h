#pragma once

// Makes the standard streams safe to use however the program was started.
// Called first thing, before anything is opened or written.
//
// Gives standard input, output and error a descriptor each, on /dev/null
// where the program was started with one of them closed (`pravento 2>&-`, as
// some launchers do). Otherwise the next file or connection opened takes the
// free number: the X connection on descriptor 2 would receive every line
// meant for standard error, and the program would hang in the middle of its
// own protocol.
//
// Ignores SIGPIPE. A launcher whose log reader has ended leaves standard
// error on a pipe that nobody reads (`pravento 2>&1 | head -c 0`), and by
// default the first line written there (Qt's warnings, the program's own
// lines about the settings file, Qt's message for a lost display) would end
// the program on the spot: before its window shows, or at the quit before
// the settings are saved. What goes to standard error is a report that
// nothing depends on, so such a write just fails. The programs that Qt
// starts (a web browser for the about window's links) get SIGPIPE back at
// its default.
void prepareStandardStreams();
