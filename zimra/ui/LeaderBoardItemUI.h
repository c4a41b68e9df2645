#pragma once
// LeaderBoardItemUI: one row of the leaderboard. The rank reads "#" and the
// number, the score the plain number. ChangeRank counts the rank to a new
// value over one second (after a delay), rewriting the label on every step.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Zimra::Tech {

class LeaderBoardItemUI : public engine::Component {
public:
    static constexpr float RANK_COUNT_SECONDS = 1.0f;

    // Authored.
    engine::Ref<engine::ui::Text> m_ScoreTMUI;
    engine::Ref<engine::ui::Text> m_RankTMUI;
    engine::Ref<engine::ui::Text> m_NameTMUI;
    engine::Ref<engine::Transform> ScoreTransform;

    void Init(int rank, int score, const std::string& name);
    void ChangeName(const std::string& name);
    void ApplyScore(int score);
    void ChangeRank(int newRank, float delay);

    int Rank() const { return m_Rank; }
    int Score() const { return m_Score; }
    std::string Name() const;

    static std::string RankText(int rank) { return "#" + std::to_string(rank); }

private:
    void ShowRank();

    int m_Rank = 0;
    int m_Score = 0;
};

} // namespace Zimra::Tech
