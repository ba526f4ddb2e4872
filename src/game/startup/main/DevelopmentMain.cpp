/*
 * Starts the development build with the arguments after the program's name.
 */
#include "game/startup/launch/Launch.h"

int main(int argc, char** argv)
{
    return Game::Launch({argv + 1, argv + argc}, Game::Build::Development);
}
