#pragma once

namespace rb {

// Exit statuses besides 0 (a run that went as asked) and 1 (an expectation of
// a scenario script failed).
inline constexpr int kExitMalformed = 2;       // bad script, content or option
inline constexpr int kExitNotSaved = 3;        // the run ended with progress not saved
inline constexpr int kExitInternalError = 70;  // a fault of the program itself

// `ravelbrook play ...`, `ravelbrook sim ...`; returns the process exit status.
int runCommandLine(int argc, char** argv);

}  // namespace rb
