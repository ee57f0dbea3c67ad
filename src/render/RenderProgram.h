#pragma once

// The whole tq5print-render program: reads the command line, draws the
// recordings and returns the exit status (RenderExit).
int RunRenderProgram(int argc, char** argv);
