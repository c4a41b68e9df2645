#pragma once
// The type tag written beside every value of the save file, so that a key is
// read back as the type it was stored with.
//
// Built-in values have fixed tags. A record declares its JSON form with one
// nlohmann declaration and its tag with one constant:
//
//   struct Payload {
//       int Level = 1;
//       int Attempt = 0;
//       static constexpr std::string_view SAVE_TYPE_TAG = "GameLevelManager.Payload";
//       NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Payload, Level, Attempt)
//   };
//
// (or specialise SaveTypeTag<T> for a type that cannot carry the constant).
//
// Every read checks the stored value against that form: a field missing, of
// another JSON kind, null, or a number its C++ type cannot hold makes the
// record damaged. A record adds the ranges its fields must keep with a member
//
//   void CheckLimits(engine::SaveLimits& limits) const {
//       limits.AtLeast("Level", Level, 1);
//   }
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

template <class T>
struct SaveTypeTag {};

template <class T>
    requires requires {
        { T::SAVE_TYPE_TAG } -> std::convertible_to<std::string_view>;
    }
struct SaveTypeTag<T> {
    static constexpr std::string_view VALUE = T::SAVE_TYPE_TAG;
};

template <> struct SaveTypeTag<int> { static constexpr std::string_view VALUE = "int"; };
template <> struct SaveTypeTag<std::int64_t> { static constexpr std::string_view VALUE = "long"; };
template <> struct SaveTypeTag<bool> { static constexpr std::string_view VALUE = "bool"; };
template <> struct SaveTypeTag<float> { static constexpr std::string_view VALUE = "float"; };
template <> struct SaveTypeTag<double> { static constexpr std::string_view VALUE = "double"; };
template <> struct SaveTypeTag<std::string> { static constexpr std::string_view VALUE = "string"; };

// Collects the first range a record's field breaks (see CheckLimits above).
class SaveLimits {
public:
    template <class N>
    void AtLeast(std::string_view field, N value, N min) {
        if (value < min) Break(field, std::to_string(value) + ", below its minimum " + std::to_string(min));
    }
    template <class N>
    void AtMost(std::string_view field, N value, N max) {
        if (value > max) Break(field, std::to_string(value) + ", above its maximum " + std::to_string(max));
    }
    // Empty while every field is inside its range.
    const std::string& Problem() const { return m_Problem; }

private:
    void Break(std::string_view field, const std::string& what) {
        if (m_Problem.empty()) m_Problem = "field \"" + std::string(field) + "\" is " + what;
    }
    std::string m_Problem;
};

template <class T>
concept HasSaveLimits = requires(const T& record, SaveLimits& limits) { record.CheckLimits(limits); };

template <class T>
concept SaveValue = requires {
    { SaveTypeTag<T>::VALUE } -> std::convertible_to<std::string_view>;
};

} // namespace engine
