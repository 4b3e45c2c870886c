// The command line and the frame loop of the program, windowed or headless.
#pragma once

namespace app {

// Parses the arguments and runs; returns the process exit status.
int main_entry(int argc, char** argv);

}  // namespace app
