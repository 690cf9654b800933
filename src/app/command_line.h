#pragma once

namespace rb {

// `ravelbrook play ...`, `ravelbrook sim ...`; returns the process exit status.
int runCommandLine(int argc, char** argv);

}  // namespace rb
