/*
 * Pairs each enumeration with an EnumNames overload that returns its values' names as a constexpr
 * std::array. The unnamed parameter carries no data and only selects the overload; because each
 * overload shares its enumeration's namespace, an unqualified call finds it by argument-dependent
 * lookup. Values and names are separate lists, so a new value needs an entry in both.
 */
#pragma once
// The project's fixed enumerations: tags, layers, canvas screens, currencies,
// particles, sounds, events, time presets and cameras. The values are part of
// the saved and authored data, so they never change; the name of a value is
// its text where the game needs one (tag texts, the currency's stored
// preference key, the event name handed to configured calls).
#include <array>
#include <string_view>
#include <utility>

#include "zimra/sdk/EnumText.h"

namespace Zimra::Tech::Bindings {

// A name here is the tag text itself, so Laddle and Conveyer must keep their spelling: changing it
// would change the text that TagName returns.
enum class Tags {
    Untagged = 0, Respawn = 1, Finish = 2, EditorOnly = 3, MainCamera = 4, Player = 5, GameController = 6,
    GUI = 7, DeepFry = 8, Debuff = 9, Refill = 10, Collect = 11, Popcorn = 12, RefillHelper = 13, Laddle = 14,
    Conveyer = 15, Ground = 16, Enemy = 17,
};
constexpr auto EnumNames(Tags) {
    using E = Tags;
    // The array's element type and size are deduced from the list, here 18 entries for values 0 to
    // 17, so there is no count to keep in step.
    return std::array{ZIMRA_ENUM_NAME(E, Untagged),   ZIMRA_ENUM_NAME(E, Respawn),  ZIMRA_ENUM_NAME(E, Finish),
                      ZIMRA_ENUM_NAME(E, EditorOnly), ZIMRA_ENUM_NAME(E, MainCamera), ZIMRA_ENUM_NAME(E, Player),
                      ZIMRA_ENUM_NAME(E, GameController), ZIMRA_ENUM_NAME(E, GUI), ZIMRA_ENUM_NAME(E, DeepFry),
                      ZIMRA_ENUM_NAME(E, Debuff),     ZIMRA_ENUM_NAME(E, Refill),   ZIMRA_ENUM_NAME(E, Collect),
                      ZIMRA_ENUM_NAME(E, Popcorn),    ZIMRA_ENUM_NAME(E, RefillHelper), ZIMRA_ENUM_NAME(E, Laddle),
                      ZIMRA_ENUM_NAME(E, Conveyer),   ZIMRA_ENUM_NAME(E, Ground),   ZIMRA_ENUM_NAME(E, Enemy)};
}

// Equal to the engine's layer numbers.
enum class Layers { Default = 0, TransparentFX = 1, Ignore_Raycast = 2, CamBox = 3, Water = 4, UI = 5, Popcorn = 6, Sensor = 7 };
// The values are layer numbers, not masks: Popcorn is 6, and its mask bit is 1 << 6 = 64. It is
// unrelated to Tags::Popcorn, which is 12; scoped enumerations keep the two apart.
constexpr auto EnumNames(Layers) {
    using E = Layers;
    return std::array{ZIMRA_ENUM_NAME(E, Default), ZIMRA_ENUM_NAME(E, TransparentFX), ZIMRA_ENUM_NAME(E, Ignore_Raycast),
                      ZIMRA_ENUM_NAME(E, CamBox),  ZIMRA_ENUM_NAME(E, Water),         ZIMRA_ENUM_NAME(E, UI),
                      ZIMRA_ENUM_NAME(E, Popcorn), ZIMRA_ENUM_NAME(E, Sensor)};
}

// A finished game has two values, 2 for success and 3 for failure, so a test for the end of a game
// has to cover both.
enum class GameCanvasScreenTypes { StartScreen = 0, GameScreen = 1, GameOverSuccessScreen = 2, GameOverFailScreen = 3 };
constexpr auto EnumNames(GameCanvasScreenTypes) {
    using E = GameCanvasScreenTypes;
    return std::array{ZIMRA_ENUM_NAME(E, StartScreen), ZIMRA_ENUM_NAME(E, GameScreen),
                      ZIMRA_ENUM_NAME(E, GameOverSuccessScreen), ZIMRA_ENUM_NAME(E, GameOverFailScreen)};
}

// The names serve as stored preference keys, so renaming Coin or Star would leave amounts saved
// under the old key unread.
enum class Currency { Coin = 0, Star = 1 };
constexpr auto EnumNames(Currency) {
    using E = Currency;
    return std::array{ZIMRA_ENUM_NAME(E, Coin), ZIMRA_ENUM_NAME(E, Star)};
}

// There is no value for "none": a zero-initialised Particles is BulletParticle.
enum class Particles { BulletParticle = 0, EnemyShotParticle = 1 };
constexpr auto EnumNames(Particles) {
    using E = Particles;
    return std::array{ZIMRA_ENUM_NAME(E, BulletParticle), ZIMRA_ENUM_NAME(E, EnemyShotParticle)};
}

// The numbers are written out, so the order of the lines does not matter; a new sound takes the
// next free number, 13, and reusing one would give two names to a single value.
enum class Sounds {
    DummySound = 0, KernelPop1 = 1, KernelPop2 = 2, KernelPop3 = 3, KernelPop4 = 4, OilSplash = 5, DebuffHit = 6,
    RefillPour = 7, TrayFill = 8, CoinFly = 9, ButtonTap = 10, LevelWin = 11, LevelFail = 12,
};
constexpr auto EnumNames(Sounds) {
    using E = Sounds;
    return std::array{ZIMRA_ENUM_NAME(E, DummySound), ZIMRA_ENUM_NAME(E, KernelPop1), ZIMRA_ENUM_NAME(E, KernelPop2),
                      ZIMRA_ENUM_NAME(E, KernelPop3), ZIMRA_ENUM_NAME(E, KernelPop4), ZIMRA_ENUM_NAME(E, OilSplash),
                      ZIMRA_ENUM_NAME(E, DebuffHit),  ZIMRA_ENUM_NAME(E, RefillPour), ZIMRA_ENUM_NAME(E, TrayFill),
                      ZIMRA_ENUM_NAME(E, CoinFly),    ZIMRA_ENUM_NAME(E, ButtonTap),  ZIMRA_ENUM_NAME(E, LevelWin),
                      ZIMRA_ENUM_NAME(E, LevelFail)};
}

// RunnerPlayerController::Jump raises OnCharacterJump. Configured calls receive the name, so a
// rename reaches them even though the number stays the same.
enum class Events {
    OnGameStart = 0, OnGameEnd = 1, OnCharacterJump = 2, OnLevelLoaded = 3, OnZoneManagerInitialized = 4,
    OnUpgrade = 5, OnDebuff = 6, OnLoaded = 7,
};
constexpr auto EnumNames(Events) {
    using E = Events;
    return std::array{ZIMRA_ENUM_NAME(E, OnGameStart),   ZIMRA_ENUM_NAME(E, OnGameEnd),
                      ZIMRA_ENUM_NAME(E, OnCharacterJump), ZIMRA_ENUM_NAME(E, OnLevelLoaded),
                      ZIMRA_ENUM_NAME(E, OnZoneManagerInitialized), ZIMRA_ENUM_NAME(E, OnUpgrade),
                      ZIMRA_ENUM_NAME(E, OnDebuff),      ZIMRA_ENUM_NAME(E, OnLoaded)};
}

enum class TimeConfig { DefaultSlowMo = 0 };
constexpr auto EnumNames(TimeConfig) {
    using E = TimeConfig;
    // A single entry still gives an array, of size one, so code that walks the names needs no
    // special case.
    return std::array{ZIMRA_ENUM_NAME(E, DefaultSlowMo)};
}

// Default is also the value CameraSwitcher reports while it has no current config. A camera added
// here needs a config in the scene's switcher, or switching to it throws std::out_of_range.
enum class Cameras { Default = 0, CornCam = 1, LadleCam = 2 };
constexpr auto EnumNames(Cameras) {
    using E = Cameras;
    return std::array{ZIMRA_ENUM_NAME(E, Default), ZIMRA_ENUM_NAME(E, CornCam), ZIMRA_ENUM_NAME(E, LadleCam)};
}

// The tag text of a tag value, e.g. "DeepFry".
constexpr std::string_view TagName(Tags tag) { return EnumName(tag); }

} // namespace Zimra::Tech::Bindings
