#pragma once
// Sound and video drivers print to the process's standard error while they
// look for a device (the sound library a line per configuration it tries, the
// display client an XDG_RUNTIME_DIR complaint when there is no display). The
// game says in one line of its own what it found ("Audio: ... sound is off",
// "Running headless: ..."), so while a driver opens, standard error is caught
// and what the game itself wrote is passed on, without the drivers' lines.
#include <cstdio>

class DriverChatterFilter {
public:
    DriverChatterFilter();
    ~DriverChatterFilter();
    DriverChatterFilter(const DriverChatterFilter&) = delete;
    DriverChatterFilter& operator=(const DriverChatterFilter&) = delete;

    // Whether a line of standard error is a driver's search noise.
    static bool IsChatter(const char* line);

private:
    std::FILE* m_Capture = nullptr;
    int m_Saved = -1;
};
