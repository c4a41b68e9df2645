/*
 * Maps manager class names to functions that add that manager to an SDK root. The table is built
 * with the SDK's own managers when first touched, and Register and Find both reach it through
 * Types(). Find accepts short or qualified names, while the table's keys are expected to be short.
 */
#include "zimra/sdk/ManagerTypes.h"

#include <map>

#include "zimra/sdk/ABTestManager.h"
#include "zimra/sdk/AdsManager.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/GlobalPoolManager.h"
#include "zimra/sdk/HapticManager.h"
#include "zimra/sdk/NetworkManager.h"
#include "zimra/sdk/PaletteManager.h"
#include "zimra/sdk/ParticleManager.h"
#include "zimra/sdk/ScreenManager.h"
#include "zimra/sdk/SettingsManager.h"
#include "zimra/sdk/TimeManager.h"
#include "zimra/sdk/UIManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

namespace {

using Table = std::map<std::string, ManagerTypes::Adder, std::less<>>;

// A function-local static is constructed on first call, so another module may register from its
// own static initialiser, whatever the order in which the units are initialised.
Table& Types() {
    // Filled with the SDK's own managers on first use; modules add theirs.
    static Table table = [] {
        Table t;
        // T appears in no parameter and can't be deduced, hence the explicit operator() calls
        // below.
        auto add = [&t]<class T>(const char* name) {
            t[name] = [](ZimraSDK& root) -> engine::Component* { return root.AddManagerOfType<T>(); };
        };
        add.operator()<ABTestManager>("ABTestManager");
        add.operator()<AdsManager>("AdsManager");
        add.operator()<CurrencyManager>("CurrencyManager");
        add.operator()<DBManager>("DBManager");
        add.operator()<EventManager>("EventManager");
        add.operator()<GlobalPoolManager>("GlobalPoolManager");
        add.operator()<HapticManager>("HapticManager");
        add.operator()<NetworkManager>("NetworkManager");
        add.operator()<PaletteManager>("PaletteManager");
        add.operator()<ParticleManager>("ParticleManager");
        add.operator()<ScreenManager>("ScreenManager");
        add.operator()<SettingsManager>("SettingsManager");
        add.operator()<TimeManager>("TimeManager");
        add.operator()<UIManager>("UIManager");
        return t;
    }();
    return table;
}

// "Zimra.Tech.DBManager" and "Zimra::Tech::DBManager" name DBManager too.
std::string_view ShortName(std::string_view name) {
    for (std::string_view prefix : {std::string_view("Zimra.Tech."), std::string_view("Zimra::Tech::")})
        if (name.substr(0, prefix.size()) == prefix) return name.substr(prefix.size());
    return name;
}

} // namespace

// The name is stored as given but Find strips the namespace, so a name registered with its prefix
// would not be found.
void ManagerTypes::Register(std::string name, Adder adder) { Types()[std::move(name)] = std::move(adder); }

// The pointer stays valid across later registrations because map nodes don't move; registering the
// same name again changes the function it points to.
const ManagerTypes::Adder* ManagerTypes::Find(std::string_view name) {
    Table& table = Types();
    auto it = table.find(ShortName(name));
    return it == table.end() ? nullptr : &it->second;
}

// Names come out sorted and qualified, and each can be passed back to Find.
std::vector<std::string> ManagerTypes::Names() {
    std::vector<std::string> names;
    for (const auto& [name, adder] : Types()) names.push_back("Zimra.Tech." + name);
    return names;
}

} // namespace Zimra::Tech
