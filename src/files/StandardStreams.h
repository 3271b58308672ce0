#pragma once

// Gives standard input, output and error a descriptor each, on /dev/null
// where the program was started with one of them closed (`pravento 2>&-`, as
// some launchers do). Otherwise the next file or connection opened takes the
// free number: the X connection on descriptor 2 would receive every line
// meant for standard error, and the program would hang in the middle of its
// own protocol. Called first thing, before anything is opened.
void openStandardStreams();
