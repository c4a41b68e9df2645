#pragma once
// The user data folder where the save file, the stored preferences and the
// desktop SDK logs live. One of the engine's documented singletons: a
// process-wide setting, chosen in this order:
//   1. DataFolder::Set(path) (the --data-dir option);
//   2. the environment variable POPCORN_DATA_DIR;
//   3. $XDG_DATA_HOME/popcorn (only when XDG_DATA_HOME is absolute);
//   4. $HOME/.local/share/popcorn (HOME, else the password database).
// Never the working directory: a relative setting is made absolute once,
// when it is given. The folder is created on first use.
#include <filesystem>

namespace engine {

class DataFolder {
public:
    static void Set(const std::filesystem::path& folder);
    // Forgets the setting and the resolved folder (tests).
    static void Reset();
    // The folder, created if missing; throws std::runtime_error when it can
    // neither be resolved nor created.
    static std::filesystem::path Get();
    // Which folder Get would use, without creating it.
    static std::filesystem::path Resolve();
};

} // namespace engine
