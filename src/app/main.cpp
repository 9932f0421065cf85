/*
 * Runs the desktop program with its default options and returns its status.
 */
#include "app/desktop_program.h"

int main(int argc, char** argv) { return Vantoly::RunOnDesktop({}, argc, argv); }
