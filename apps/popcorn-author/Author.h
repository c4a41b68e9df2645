#pragma once
// The commands of popcorn-author. Each takes the arguments after its name
// and returns the exit code: 0 done, 1 a bad file or value (said on stderr),
// 2 a usage mistake.
#include <filesystem>
#include <string>
#include <vector>

namespace popcornauthor {

struct Context {
    std::filesystem::path assets;  // the asset folder the game loads from
};

int StatesCommand(const Context& context, const std::vector<std::string>& args);
int BlueprintCommand(const Context& context, const std::vector<std::string>& args);
int MapCommand(const Context& context, const std::vector<std::string>& args);

// FILE's scene fragment beside it: "a/b.json" -> "a/b.fragment.json".
std::filesystem::path FragmentFor(const std::filesystem::path& file);

// Reads a whole file; std::runtime_error naming it when it cannot.
std::string ReadFile(const std::filesystem::path& path);
// Writes through the engine's atomic file (the old content stays on any
// failure) and leaves no backup beside it; std::runtime_error naming the
// file and the reason.
void WriteFileAtomically(const std::filesystem::path& path, const std::string& text);

} // namespace popcornauthor
