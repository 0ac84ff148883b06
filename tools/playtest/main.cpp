/*
 * Hands the command line to Playtest::Main and returns its result as the exit code.
 */
#include "playtest/Player.h"

int main(int argc, char** argv) { return Playtest::Main(argc, argv); }
