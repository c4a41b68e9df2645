/*
 * Turns asset paths into files below the root, reads them whole and holds the cache behind Load.
 * Each public call that takes a path normalizes it first, so different spellings of one file share
 * a cache entry and an error name. Load asks FindCached, reads and decodes on a miss, then calls
 * Store. The mutex is held only inside the short cache calls, not during file reading or decoding.
 */
#include "engine/assets/AssetLibrary.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace engine {

AssetLibrary::AssetLibrary(std::filesystem::path root) : m_Root(std::move(root)) {}

// Cache keys are relative to the root, so after a change an old entry could stand for a different
// file; root and cache therefore change under one lock.
void AssetLibrary::SetRoot(std::filesystem::path root) {
    std::lock_guard lock(m_Mutex);
    m_Root = std::move(root);
    m_Cache.clear();
}

std::string AssetLibrary::NormalizePath(std::string_view path) {
    std::string shown(path);
    if (path.empty()) throw AssetError("", "", "empty asset path");
    if (path.find('\0') != std::string_view::npos) throw AssetError(shown, "", "asset path contains a NUL character");
    if (path.front() == '/') {
        throw AssetError(shown, "", "absolute paths are not allowed; give a path relative to the asset root");
    }
    std::string normal;
    size_t start = 0;
    // The bound is inclusive so that "a/" ends with an empty part, which is dropped; the last part
    // sets start to size + 1 and stops the loop.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        // Only a whole part equal to ".." is refused; a name such as "a..b" passes.
        if (part == "..") throw AssetError(shown, "", "path leaves the asset root (\"..\" is not allowed)");
        if (!part.empty() && part != ".") {
            if (!normal.empty()) normal += '/';
            normal += part;
        }
        start = end + 1;
    }
    if (normal.empty()) throw AssetError(shown, "", "asset path names no file");
    return normal;
}

std::filesystem::path AssetLibrary::Resolve(std::string_view path) const {
    return m_Root / NormalizePath(path);
}

bool AssetLibrary::Exists(std::string_view path) const {
    // With the error code, a file system failure reads as false instead of throwing; a malformed
    // path still throws from Resolve.
    std::error_code error;
    return std::filesystem::is_regular_file(Resolve(path), error);
}

std::vector<uint8_t> AssetLibrary::ReadBytes(std::string_view path) const {
    std::string key = NormalizePath(path);
    std::filesystem::path full = m_Root / key;
    std::error_code error;
    if (!std::filesystem::exists(full, error)) {
        throw AssetError(key, "", "file not found (looked for " + full.string() + ")");
    }
    if (!std::filesystem::is_regular_file(full, error)) throw AssetError(key, "", "not a file: " + full.string());
    // Checked before the read, so an oversized file is refused without being loaded; exactly
    // 16777216 bytes still pass.
    if (uintmax_t size = std::filesystem::file_size(full, error); !error && size > MAX_FILE_BYTES)
        throw AssetError(key, "", "the file has " + std::to_string(size) + " bytes, more than the limit of " +
                                      std::to_string(MAX_FILE_BYTES));
    std::ifstream in(full, std::ios::binary);
    if (!in) throw AssetError(key, "", "file could not be opened: " + full.string());
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw AssetError(key, "", "file could not be read: " + full.string());
    return bytes;
}

std::string AssetLibrary::ReadText(std::string_view path) const {
    std::vector<uint8_t> bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

AssetJson AssetLibrary::ReadJson(std::string_view path) const {
    std::string key = NormalizePath(path);
    return AssetArchive::ParseText(ReadText(key), key);
}

std::vector<std::string> AssetLibrary::List(std::string_view folder, std::string_view extension) const {
    // An empty folder means the root itself, which NormalizePath would refuse.
    std::string key = folder.empty() ? std::string() : NormalizePath(folder);
    std::filesystem::path full = key.empty() ? m_Root : m_Root / key;
    std::error_code error;
    if (!std::filesystem::is_directory(full, error)) {
        throw AssetError(key.empty() ? "." : key, "", "folder not found (looked for " + full.string() + ")");
    }
    std::vector<std::string> paths;
    // If the folder cannot be opened, the iterator starts at its end, the loop is skipped and the
    // check below reports the error.
    for (const auto& entry : std::filesystem::directory_iterator(full, error)) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().filename().string();
        // The comparison is case-sensitive: ".png" skips "a.PNG".
        if (!extension.empty() && !name.ends_with(extension)) continue;
        paths.push_back(key.empty() ? name : key + "/" + name);
    }
    if (error) throw AssetError(key.empty() ? "." : key, "", "folder could not be read: " + error.message());
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool AssetLibrary::IsCached(std::string_view path) const {
    std::string key = NormalizePath(path);
    std::lock_guard lock(m_Mutex);
    // Compares the path alone, so an entry of any type counts.
    return std::any_of(m_Cache.begin(), m_Cache.end(), [&](const auto& entry) { return entry.first.first == key; });
}

size_t AssetLibrary::CachedCount() const {
    std::lock_guard lock(m_Mutex);
    return m_Cache.size();
}

// Assets still held by callers live on through their shared pointers.
void AssetLibrary::ClearCache() {
    std::lock_guard lock(m_Mutex);
    m_Cache.clear();
}

// Returns null on a miss. Load may cast the result back because the type is part of the key.
std::shared_ptr<const void> AssetLibrary::FindCached(const std::string& key, std::type_index type) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_Cache.find({key, type});
    return it == m_Cache.end() ? nullptr : it->second;
}

void AssetLibrary::Store(const std::string& key, std::type_index type, std::shared_ptr<const void> asset) {
    std::lock_guard lock(m_Mutex);
    m_Cache.insert_or_assign({key, type}, std::move(asset));
}

} // namespace engine
