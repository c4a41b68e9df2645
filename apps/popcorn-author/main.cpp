// popcorn-author: the level designers' commands over the game's JSON assets.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Author.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace popcornauthor {

// Takes the global options off the front of the command line, hands the rest to one of three
// commands and turns the outcome into an exit code. The functions ahead of main are the file
// handling those commands share: a read with a size limit, the default fragment name and a write
// that replaces a file whole or throws. Their failures are exceptions with the path in the
// message, and main catches them in one place. Options are recognised only before the command
// name; whatever follows it belongs to the command.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::error_code error;
    // Checked before reading, so an oversized file is not pulled into memory. A file exactly at
    // the limit passes, and when the size cannot be asked for, the read goes ahead without the
    // check.
    if (uintmax_t size = std::filesystem::file_size(path, error); !error && size > engine::AssetLibrary::MAX_FILE_BYTES)
        throw std::runtime_error(path.string() + ": " + std::to_string(size) + " bytes, more than the limit of " +
                                 std::to_string(engine::AssetLibrary::MAX_FILE_BYTES));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path FragmentFor(const std::filesystem::path& file) {
    std::string name = file.filename().string();
    const std::string ext = ".json";
    // The comparison is case-sensitive and needs something before the extension: "town" gives
    // "town.fragment.json", "Town.JSON" gives "Town.JSON.fragment.json" and a file named just
    // ".json" gives ".json.fragment.json".
    if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
        name.resize(name.size() - ext.size());
    return file.parent_path() / (name + ".fragment.json");
}

void WriteFileAtomically(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    // A bare file name has no parent, so there is no folder to make. A folder that already exists
    // does not set ec.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) throw std::runtime_error(path.parent_path().string() + ": cannot make the folder: " + ec.message());
    engine::AtomicFile file(path);
    // Write reports failure by its result; throwing instead spares the commands a check after each
    // call.
    if (!file.Write(text)) throw std::runtime_error(path.string() + ": not written: " + file.LastError());
    // The assets live under version control: no backup generation beside them.
    std::filesystem::remove(file.BackupPath(), ec);
}

} // namespace popcornauthor

namespace {

const char* USAGE =
    "usage: popcorn-author [--assets DIR] COMMAND ...\n"
    "The level designers' tool over the game's JSON assets.\n"
    "\n"
    "commands:\n"
    "  states rebuild HOST       write or refresh a state host's configuration\n"
    "  states list               the state hosts the game has\n"
    "  blueprint build FILE      write a blueprint's preview as a scene fragment\n"
    "  blueprint capture FILE    read an edited preview back into the blueprint\n"
    "  map build|reset|capture MAP   the world map maker (map --help)\n"
    "\n"
    "options:\n"
    "  --assets DIR   the asset folder (default: the repository's assets)\n"
    "  --help         this text; COMMAND --help explains a command\n";

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    popcornauthor::Context context{POPCORN_ASSET_DIR};
    size_t i = 0;
    // Stops at the first argument that is no option. For "--assets d states list" the value is
    // skipped over and i ends at 2, on "states".
    for (; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (args[i] == "--assets") {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "popcorn-author: --assets needs a folder\n%s", USAGE);
                return 2;
            }
            context.assets = args[++i];
            continue;
        }
        break;
    }
    if (i >= args.size()) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    std::string command = args[i];
    // Starts one past the command name, so in the example above only "list" is passed on.
    std::vector<std::string> rest(args.begin() + long(i) + 1, args.end());
    // Set before a command runs, so the engine's routine log lines stay out of the tool's own
    // messages on stderr.
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    try {
        if (command == "states") return popcornauthor::StatesCommand(context, rest);
        if (command == "blueprint") return popcornauthor::BlueprintCommand(context, rest);
        if (command == "map") return popcornauthor::MapCommand(context, rest);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "popcorn-author: %s\n", e.what());
        return 1;
    }
    // Reached only when no name matched, as a matching command either returns or throws.
    std::fprintf(stderr, "popcorn-author: unknown command \"%s\"\n%s", command.c_str(), USAGE);
    return 2;
}
