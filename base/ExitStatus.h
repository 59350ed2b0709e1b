#pragma once

// The statuses the program ends with, so that a script or a launcher can tell a fault
// from an end the user chose. What went wrong is reported on standard output; the
// status only says which kind of end it was.
namespace exitstatus {

// "-version", and every end the user chose: the Quit button, its keys, closing the
// window. Also when the settings could not be written on the way: the user still quit.
constexpr int kDone = 0;
// A fault the program cannot go on from: data missing, an interface file in error, an
// interface that cannot start. (GLUT ends with the same status when it cannot open
// the display.)
constexpr int kFault = 1;
// A command line the program does not take: the usage line was printed instead.
constexpr int kUsage = 2;

} // namespace exitstatus
