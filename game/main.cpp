/*
 * Enters the program by passing the command line to RunGame, whose result becomes the exit code.
 */
#include "game/app.h"

int main(int argc, char* argv[])
{
    return pairlark::RunGame(argc, argv);
}
