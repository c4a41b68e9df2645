// The stored preferences (prefs.json): every key read as text, whole number
// and number, one value changed and saved, and the saved file must read back
// with every other key unchanged.
#include <filesystem>
#include <fstream>
#include <map>

#include "support/TempFolder.h"
#include "FuzzTarget.h"
#include "engine/platform/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    static testsupport::TempFolder folder("popcorn-fuzz-prefs");
    // The folder is static and serves every input of the process, so files left by the previous
    // input are removed before the next one is written.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry.path());
    // The stream is a temporary: it closes at the end of this statement, so the bytes are on file
    // before Preferences opens it.
    std::ofstream(folder / std::string(engine::Preferences::FILE_NAME), std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    Fuzz::MustNotThrow("reading the preferences", [&] {
        engine::Preferences prefs(folder.Path(), Fuzz::UnsyncedFileSystem());
        std::map<std::string, std::string> texts;
        for (const std::string& key : prefs.Keys()) {
            // Texts are noted before the change below, as the reference for the saved file.
            texts[key] = prefs.GetString(key);
            (void)prefs.GetInt(key);
            (void)prefs.GetFloat(key);
        }
        prefs.SetInt("KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT_Coin", 7);
        if (!prefs.Save()) Fuzz::Fault("saving failed");
        // A second object has to read the file, so the check does not rest on values the first
        // holds in memory.
        engine::Preferences again(folder.Path(), Fuzz::UnsyncedFileSystem());
        if (again.GetInt("KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT_Coin") != 7) Fuzz::Fault("the saved value was lost");
        // The input may already contain the changed key, whose old text must not be expected back.
        for (const auto& [key, text] : texts)
            if (key != "KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT_Coin" && again.GetString(key) != text)
                Fuzz::Fault("the saved text of \"" + key + "\" reads back differently");
    });
    return 0;
}
