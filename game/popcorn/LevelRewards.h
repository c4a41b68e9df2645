#pragma once
// The level scene's rewards and hints around play, kept apart from the
// gameplay components:
//  - LevelStars: when the success screen shows, the stars the level earned
//    (StarsFor: the popped kernels the trays received against the sum of
//    their minimums), credited as the Star currency and shown as star
//    pictures; when the level's coins are paid, the leaderboard pops up and
//    plays the player's rank change (saved at once);
//  - LeaderBoardBinder: points the persistent leaderboard at this scene's board;
//  - TutorialHand: on level 1, shows the hand by the "HOLD TO DIP" prompt and
//    lets it follow the finger (a CPIHandMarker) until the first dip;
//  - GreyWhileShown: the main camera's grey filter is on while this object is
//    active (the fail screen).
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/ui/CPIHandMarker.h"

namespace Popcorn {

class LevelStars : public engine::Component {
public:
    static constexpr int MAX_STARS = 3;

    // Authored: the skilled bot delivers 1.2 to 2.2 times the minimums, so
    // its wins spread over one to three stars.
    static constexpr float TWO_STAR_RATIO = 1.3f;
    static constexpr float THREE_STAR_RATIO = 1.5f;

    std::vector<engine::Ref<engine::GameObject>> m_StarPictures;  // one per star, in order
    engine::Ref<engine::GameObject> m_Board;  // shown with the rank change; null: none

    // 1..3 stars for a won level: 3 for THREE_STAR_RATIO times the trays'
    // minimums or more, 2 for TWO_STAR_RATIO or more, else 1. Trays without
    // minimums give full marks.
    static int StarsFor(int delivered, int minimums);
    int EarnedStars() const { return m_Earned; }

    bool RankChanged() const { return m_RankChanged; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayRankChange();
    void StopListening();

    int m_Earned = 0;
    bool m_Awarded = false;
    bool m_RankChanged = false;
    engine::Ref<Zimra::Tech::CurrencyManager> m_Currency;
    int m_CoinHandler = 0;
};

class LeaderBoardBinder : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_Panel;
    engine::Ref<engine::ui::RectTransform> m_Content;
    std::string m_RowTemplate;
    void Awake() override;
};

class TutorialHand : public engine::Component {
public:
    static constexpr int TUTORIAL_LEVEL = 1;
    engine::Ref<Zimra::Tech::CPIHandMarker> m_Marker;
    engine::Ref<engine::GameObject> m_Hand;
    // Where the hand rests while no finger is down (the prompt).
    engine::Vector3 m_RestingLocalPosition{0};

    bool IsShowing() const { return m_Showing; }

    void Start() override;
    void Update() override;

private:
    void End();

    bool m_Showing = false;
};

class GreyWhileShown : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on);
};

} // namespace Popcorn
