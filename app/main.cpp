#include "app/GameSetup.h"
#include "platform/app/Program.h"

int main(int argc, char** argv) { return platform::Program::main(argc, argv, encerrado::setupGame); }
