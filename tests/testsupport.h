// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the tests.

#include <csignal>
#include <deque>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "model/random.h"

namespace pairlark::test {

// Returns scripted draws (0 once the script runs out) and records each bound.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<int> draws) : draws_(draws.begin(), draws.end()) {}
    void Push(int v) { draws_.push_back(v); }
    int Below(int n) override
    {
        bounds.push_back(n);
        if (draws_.empty())
            return 0;
        const int v = draws_.front();
        draws_.pop_front();
        return v;
    }
    std::vector<int> bounds;

private:
    std::deque<int> draws_;
};

// Runs fn in a child process and returns its exit code; -1 when it has not
// ended within the bound (it is then killed), so a call that would hang
// fails the test instead of hanging it.
inline int RunInChild(const std::function<int()>& fn, int boundMs = 10000)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(fn());
    if (pid < 0)
        return -2;
    for (int waited = 0; waited < boundMs; waited += 10) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        usleep(10 * 1000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

}  // namespace pairlark::test
