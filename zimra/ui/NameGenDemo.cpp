/*
 * Joins all the names into one string first, so the label is set once.
 */
#include "zimra/ui/NameGenDemo.h"

namespace Zimra::Tech {

void NameGenDemo::Start() {
    if (!m_Text || !m_NameGenerator) return;
    std::string text;
    for (int i = 0; i < NAMES; ++i) text += "\n" + m_NameGenerator->NextName();
    m_Text->SetText(text);
}

} // namespace Zimra::Tech
