// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
#include "app/commandline.h"

// An answered command line ends the program, even with 0, before RunGame starts.
int main(int argc, char* argv[])
{
    if (const std::optional<int> answered = pairlark::AnswerCommandLine(argc, argv))
        return *answered;
    return pairlark::RunGame(argc, argv);
}
