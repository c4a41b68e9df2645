#pragma once
// The interface of level controllers; the SDK root's Controller holds the
// current one.
//
// CompleteLevel is the one entry point for the end of a level: it runs the
// controller's own OnCompleteLevel (reports, advances and stores its record)
// and then commits the payload store, so a process killed right after a
// level keeps that level's progress.
namespace Zimra::Tech {

class GameConfig;

class IGameController {
public:
    virtual ~IGameController() = default;

    // The level number, counted from 1.
    virtual int CurrentLevelNumber() const = 0;
    virtual void SetCurrentLevelNumber(int levelNumber) = 0;
    virtual int CurrencyCollectedInLevel() const = 0;
    virtual void SetCurrencyCollectedInLevel(int currency) = 0;

    void CompleteLevel(bool success, int currencyCollected);

    // The GameConfig asset the levels are built with.
    virtual const GameConfig* GetGameConfig() const = 0;

protected:
    virtual void OnCompleteLevel(bool success, int currencyCollected) = 0;
};

} // namespace Zimra::Tech
