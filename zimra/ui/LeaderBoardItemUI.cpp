/*
 * Fills the labels of one leaderboard row and counts its rank. The numbers are stored apart from
 * the labels, so a row without a label still keeps its rank and score.
 */
#include "zimra/ui/LeaderBoardItemUI.h"

#include "engine/tween/Tween.h"

namespace Zimra::Tech {

void LeaderBoardItemUI::Init(int rank, int score, const std::string& name) {
    m_Rank = rank;
    ShowRank();
    ApplyScore(score);
    ChangeName(name);
}

void LeaderBoardItemUI::ChangeName(const std::string& name) {
    if (m_NameTMUI) m_NameTMUI->SetText(name);
}

std::string LeaderBoardItemUI::Name() const { return m_NameTMUI ? m_NameTMUI->GetText() : std::string(); }

void LeaderBoardItemUI::ApplyScore(int score) {
    m_Score = score;
    if (m_ScoreTMUI) m_ScoreTMUI->SetText(std::to_string(score));
}

void LeaderBoardItemUI::ShowRank() {
    if (m_RankTMUI) m_RankTMUI->SetText(RankText(m_Rank));
}

// The tween reads and writes m_Rank itself, so Rank() gives the passing values while it runs: from
// 1200 to 1140 it falls by 60 over the second.
void LeaderBoardItemUI::ChangeRank(int newRank, float delay) {
    engine::Tween::To<int>([this] { return m_Rank; },
                           [this](const int& rank) {
                               m_Rank = rank;
                               ShowRank();
                           },
                           newRank, RANK_COUNT_SECONDS)
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay)
        .SetTarget(this);
}

} // namespace Zimra::Tech
