/*
 * Entry point: hands the command line to RunTq5Print and returns its result.
 */
#include "control/Application.h"

int main(int argc, char** argv)
{
    return RunTq5Print(argc, argv);
}
