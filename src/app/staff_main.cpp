/*
 * Runs the same desktop program under its own name, with the staff tools' installer handed in.
 */
#include "app/desktop_program.h"
#include "editor/staff_tools.h"

int main(int argc, char** argv) {
  return Vantoly::RunOnDesktop({.programName = "vantoly-staff", .installStaffTools = Vantoly::InstallStaffTools}, argc,
                               argv);
}
