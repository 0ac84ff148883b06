/*
 * Passes the arguments to RunProgram and returns its exit status.
 */
#include "app/Program.h"

int main(int argc, char** argv) { return Kiro::RunProgram(argc, argv); }
