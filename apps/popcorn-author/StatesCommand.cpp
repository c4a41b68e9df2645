// popcorn-author states: a state host's configuration asset from its
// registered state classes.
#include <algorithm>
#include <cstdio>
#include <string>

#include "Author.h"
#include "game/content/StateHosts.h"
#include "zimra/idlearcade/states/StateConfigSO.h"
#include "zimra/idlearcade/states/StateHostBase.h"

namespace popcornauthor {

namespace {

// Lists the state hosts with their classes, or merges one host's file on disk with the classes it
// registers now. StatesCommand accepts a verb only with its exact number of arguments. Rebuild
// then finds the host, parses the old file if there is one, lets ReinitializeForType bring the
// list in line with the classes and writes the result. Names noted before and after that step give
// the counts it prints.
const char* STATES_USAGE =
    "usage: popcorn-author states rebuild HOST\n"
    "       popcorn-author states list\n"
    "\n"
    "rebuild writes <assets>/Zimra/States/HOST/HOST_StateConfigSO.json, one entry\n"
    "per state class the host registers, in their order. Entries already in the\n"
    "file keep their values; new classes get their defaults; entries of classes\n"
    "the host no longer has are dropped (and named).\n";

std::string HostNames() {
    std::string names;
    for (const auto& host : Popcorn::Content::StateHosts()) names += std::string(names.empty() ? "" : ", ") + host.name;
    return names;
}

int Rebuild(const Context& context, const std::string& hostName) {
    const Popcorn::Content::StateHostEntry* host = nullptr;
    // Names are compared exactly, upper and lower case included.
    for (const auto& h : Popcorn::Content::StateHosts())
        if (hostName == h.name) host = &h;
    if (!host) {
        std::fprintf(stderr, "popcorn-author: unknown state host \"%s\" (hosts: %s)\n", hostName.c_str(),
                     HostNames().c_str());
        // An unknown host counts as a usage mistake, while trouble with the file itself throws and
        // ends as 1.
        return 2;
    }
    const Zimra::Tech::StateClassList& classes = host->classes();
    std::string relative = std::string(Zimra::Tech::StateHostBase::STATES_PARENT_FOLDER_PATH) + "/" + hostName + "/" +
                           hostName + "_StateConfigSO.json";
    // The relative part is kept apart because the closing line prints it without the asset folder.
    std::filesystem::path file = context.assets / relative;

    Zimra::Tech::StateConfigSO config(classes);
    std::vector<std::string> dropped;
    // A missing file is no error: config then stays as it was constructed from the classes.
    if (std::filesystem::exists(file)) {
        // Drop lets a file load that still has entries for classes the host no longer registers;
        // their names are collected for the closing line.
        config = Zimra::Tech::StateConfigSO::Parse(ReadFile(file), file.string(), classes,
                                                   Zimra::Tech::StateConfigSO::UnknownStates::Drop, &dropped);
    }
    std::vector<std::string> had;
    // Must be noted before ReinitializeForType changes the list, or added entries could not be
    // told from kept ones.
    for (const auto& entry : config.StatesList) had.push_back(entry.StateName);
    config.ReinitializeForType(classes);
    WriteFileAtomically(file, config.ToText());

    int kept = 0, added = 0;
    for (const auto& entry : config.StatesList) {
        // If had is A, B and the list is now A, B, C, this counts 2 kept and 1 added.
        bool known = std::find(had.begin(), had.end(), entry.StateName) != had.end();
        (known ? kept : added) += 1;
    }
    std::printf("%s: %d state%s kept, %d added", relative.c_str(), kept, kept == 1 ? "" : "s", added);
    if (!dropped.empty()) {
        std::printf(", dropped:");
        for (const auto& name : dropped) std::printf(" %s", name.c_str());
    }
    std::printf("\n");
    return 0;
}

} // namespace

int StatesCommand(const Context& context, const std::vector<std::string>& args) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        // A bare "states" is a mistake, so the text goes to stderr with 2; when asked for, it goes
        // to stdout with 0.
        std::fputs(STATES_USAGE, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "list" && args.size() == 1) {
        for (const auto& host : Popcorn::Content::StateHosts()) {
            std::printf("%s:", host.name);
            for (const auto& c : host.classes().Classes()) std::printf(" %s", c.name.c_str());
            std::printf("\n");
        }
        return 0;
    }
    if (args[0] == "rebuild" && args.size() == 2) {
        // Without this check "--help" would be looked up as a host name.
        if (args[1] == "--help" || args[1] == "-h") {
            std::fputs(STATES_USAGE, stdout);
            return 0;
        }
        return Rebuild(context, args[1]);
    }
    // Also reached by a known verb with the wrong number of arguments, such as "states list x".
    std::fputs(STATES_USAGE, stderr);
    return 2;
}

} // namespace popcornauthor
