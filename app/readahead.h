// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fontconfig reads its configuration and its font caches on first use: some
// milliseconds that the main thread would otherwise spend as the first window
// is laid out. Fontconfig is thread-safe and needs no display, so a helper
// thread has it read while Qt connects to the display. Should Qt ask for
// fonts first, fontconfig reads for it as well; nothing is lost. With one
// processor to run on, a helper would only take turns with the main thread:
// then, as where no thread can be started, fontconfig reads when Qt first
// asks for a font.

#include <thread>

namespace pairlark {

class FontConfigReadAhead {
public:
    FontConfigReadAhead();
    ~FontConfigReadAhead() { Wait(); }
    FontConfigReadAhead(const FontConfigReadAhead&) = delete;
    FontConfigReadAhead& operator=(const FontConfigReadAhead&) = delete;

    // Whether a helper thread reads (until Wait returns).
    bool Reading() const { return reader_.joinable(); }
    // Returns once the reading has ended.
    void Wait();

private:
    std::thread reader_;
};

// How many processors this process may run on.
int ProcessorsToRunOn();

}  // namespace pairlark
