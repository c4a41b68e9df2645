#pragma once
// The one error type of asset loading. The message reads
// "<file>: <field path>: <what is wrong>", e.g.
// "levels/level1.json: segments[2].prefabKey: expected a string, got a number";
// the field part is left out when the fault is with the file as a whole.
#include <stdexcept>
#include <string>

namespace engine {

class AssetError : public std::runtime_error {
public:
    AssetError(std::string file, std::string field, std::string problem);

    const std::string& File() const { return m_File; }
    const std::string& Field() const { return m_Field; }
    const std::string& Problem() const { return m_Problem; }

private:
    std::string m_File;
    std::string m_Field;
    std::string m_Problem;
};

} // namespace engine
