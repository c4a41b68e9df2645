#include "DriverChatter.h"

#include <cstring>
#include <unistd.h>

DriverChatterFilter::DriverChatterFilter() {
    std::fflush(stderr);
    m_Capture = std::tmpfile();
    if (!m_Capture) return;
    m_Saved = ::dup(STDERR_FILENO);
    if (m_Saved < 0 || ::dup2(::fileno(m_Capture), STDERR_FILENO) < 0) {
        if (m_Saved >= 0) ::close(m_Saved);
        m_Saved = -1;
        std::fclose(m_Capture);
        m_Capture = nullptr;
    }
}

DriverChatterFilter::~DriverChatterFilter() {
    if (!m_Capture) return;
    std::fflush(stderr);
    ::dup2(m_Saved, STDERR_FILENO);
    ::close(m_Saved);
    std::rewind(m_Capture);
    char line[4096];
    while (std::fgets(line, sizeof line, m_Capture))
        if (!IsChatter(line)) std::fputs(line, stderr);
    std::fclose(m_Capture);
}

bool DriverChatterFilter::IsChatter(const char* line) {
    return std::strncmp(line, "ALSA lib ", 9) == 0 || std::strstr(line, "XDG_RUNTIME_DIR") != nullptr;
}
