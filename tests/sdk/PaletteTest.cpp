// Palettes: settings lookup, writing into shared materials, fog and ambient
// light, the choice by level number, and the errors.
#include "SdkSession.h"

#include "engine/render/RenderSettings.h"

#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/PaletteManager.h"
#include "zimra/sdk/SharedMaterials.h"

using namespace Zimra::Tech;
using namespace sdktest;
using World = PaletteManager::PaletteWorld;

namespace {

// The label "Shared" stands in both lists with different materials and fields, which the test of
// repeated labels relies on.
const char* SETTINGS_JSON = R"({
  "colorConfig": [{"Label": "Ground", "Material": "GroundMat", "ShaderFieldName": "_Color"},
                  {"Label": "Shared", "Material": "GroundMat", "ShaderFieldName": "_Tint"}],
  "floatConfig": [{"Label": "Shared", "Material": "CornMat", "ShaderFieldName": "_Glow"}]
})";

// Puts one number into a different channel for each target: 0.2 gives a ground colour with red
// 0.2, fog with green 0.2 and ambient light with blue 0.2. A value written to the wrong target
// then shows up as a mismatch.
std::shared_ptr<const Palette> MakePalette(float red, float glow = 0) {
    auto palette = std::make_shared<Palette>();
    palette->colorConfigs = {{"Ground", engine::Color(red, 0, 0, 1)}};
    palette->floatConfigs = {{"Shared", glow}};
    palette->fogColor = engine::Color(0, red, 0, 1);
    palette->ambientLightColor = engine::Color(0, 0, red, 1);
    return palette;
}

class PaletteTest : public SdkTest {
protected:
    void SetUp() override {
        ground = engine::Material::Create("Standard", "GroundMat");
        corn = engine::Material::Create("Standard", "CornMat");
        // The settings refer to materials by name, so both are registered before the root is built
        // and its managers start looking them up.
        SharedMaterials::Register(ground);
        SharedMaterials::Register(corn);
        ZimraSDK* root = session->BuildRoot([](ZimraSDK& r) {
            auto* p = r.AddManagerOfType<PaletteManager>();
            p->m_PaletteSettings = std::make_shared<PaletteSettings>(
                engine::AssetArchive::ReadText<PaletteSettings>(SETTINGS_JSON, "palettes/settings.json"));
            // SET_1 has three palettes to cycle through. SET_2 is known but empty, a case of its
            // own beside a set that isn't configured at all.
            p->m_PaletteConfigs = {{World::SET_1, 5, {MakePalette(0.1f), MakePalette(0.2f), MakePalette(0.3f)}, nullptr},
                                   {World::SET_2, 5, {}, nullptr}};
        });
        palettes = root->GetManager<PaletteManager>();
    }
    float Red() const { return ground->GetColor("_Color").r; }

    std::shared_ptr<engine::Material> ground, corn;
    PaletteManager* palettes = nullptr;
};

TEST_F(PaletteTest, TheLevelNumberPicksThePaletteCyclingThroughTheSet) {
    // Level numbers start at 1, so the index is (level - 1) modulo the set size: level 4 gives 3 %
    // 3 = 0 and the first palette again, and level 5 gives the second.
    const std::pair<int, float> cases[] = {{1, 0.1f}, {2, 0.2f}, {3, 0.3f}, {4, 0.1f}, {5, 0.2f}, {6, 0.3f}, {7, 0.1f}};
    for (auto [level, red] : cases) {
        palettes->ApplyPaletteBasedOnWorldNumber(World::SET_1, level);
        EXPECT_FLOAT_EQ(Red(), red) << "level " << level;
        EXPECT_FLOAT_EQ(engine::RenderSettings::FogColor().g, red);
        EXPECT_FLOAT_EQ(engine::RenderSettings::AmbientLight().b, red);
    }
    // The choice is stateless: the saved record is not touched.
    EXPECT_EQ(palettes->SavedPayload().WorldToPayloadConfigDict.at(World::SET_1),
              (PaletteManager::WorldToPayloadConfig{0, 0}));
}

TEST_F(PaletteTest, ALabelInTwoSettingsListsDrivesTheLaterListsEntry) {
    EXPECT_EQ(palettes->GetPaletteMaterialConfigForLabel("Shared").Material, "CornMat");
    palettes->ApplyPaletteBasedOnWorldNumber(World::SET_1, 1);
    EXPECT_TRUE(corn->HasProperty("_Glow"));
    // The colour entry for "Shared" lost to the float entry, so its field is never written to the
    // ground material.
    EXPECT_FALSE(ground->HasProperty("_Tint"));
    // A particle without an entry gives an empty result, whereas an unknown material label throws.
    EXPECT_TRUE(palettes->ParticlePrefabFromPalette(Bindings::Particles::BulletParticle).empty());
    EXPECT_THROW(palettes->GetPaletteMaterialConfigForLabel("Sky"), std::out_of_range);
}

TEST_F(PaletteTest, AnEmptySetOrAMissingFamilyIsAnErrorNotAHang) {
    EXPECT_THROW(palettes->ApplyPaletteBasedOnWorldNumber(World::SET_2, 3), std::runtime_error);
    palettes->m_PaletteConfigs.pop_back();
    // Init has to run again after m_PaletteConfigs is changed, so that the manager works from the
    // new list.
    palettes->Init();
    EXPECT_THROW(palettes->ApplyPaletteBasedOnWorldNumber(World::SET_2, 1), std::runtime_error);
    // Level 0 is refused even for a set with palettes, because it would lead to an index below the
    // first one.
    EXPECT_THROW(palettes->ApplyPaletteBasedOnWorldNumber(World::SET_1, 0), std::out_of_range);
}

// Applying a palette is not all or nothing. The colour entries are written in list order before
// the fog, so "Ground" has its new colour when "Sky" throws, and the fog is not reached. A caller
// that catches the error is left with a mix of old and new values.
TEST_F(PaletteTest, AnUnknownLabelStopsTheApplyWithEarlierEntriesKept) {
    auto palette = std::make_shared<Palette>();
    palette->colorConfigs = {{"Ground", engine::Color(0.9f, 0, 0, 1)}, {"Sky", engine::Color()}};
    palette->fogColor = engine::Color(0, 0.9f, 0, 1);
    palettes->m_PaletteConfigs[0].PaletteSet = {palette};
    palettes->Init();
    try {
        palettes->ApplyPaletteBasedOnWorldNumber(World::SET_1, 1);
        // Reached only if nothing was thrown, which would otherwise let the test pass unnoticed.
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("label \"Sky\""), std::string::npos) << error.what();
    }
    EXPECT_FLOAT_EQ(Red(), 0.9f);
    EXPECT_NE(engine::RenderSettings::FogColor().g, 0.9f);
}

TEST_F(PaletteTest, SavedIndexRulesAndTheRecord) {
    // 2 is the last index of a set of three, so the next step has to wrap.
    palettes->currentPaletteIndex = 2;
    for (int i = 0; i < 6; ++i) palettes->IncrementPaletteFor(World::SET_1);
    // 6 applied > LoopEvery 5: the saved index 2 moves to the next (past the end: 0).
    palettes->ApplyPaletteFor(World::SET_1);
    // Index 2 plus one wraps to 0 in a set of three, which is the palette with red 0.1.
    EXPECT_FLOAT_EQ(Red(), 0.1f);
    auto* db = ZimraSDK::Instance()->GetManager<DBManager>();
    const auto saved = db->GetPayload(PaletteManager::PaletteManager_Payload, PaletteManager::Payload{});
    // The stored record still holds index 2 and count 6 after the apply: the moved index was used
    // for this one call and not written back.
    EXPECT_EQ(saved.WorldToPayloadConfigDict.at(World::SET_1), (PaletteManager::WorldToPayloadConfig{2, 6}));
    EXPECT_EQ(PaletteManager::GetIncrementedIndex(1, 3), 2);
    EXPECT_EQ(PaletteManager::GetIncrementedIndex(2, 3), 0);
    palettes->_PickPalette();
    // This index goes to the platform preferences, apart from the record in the payload store.
    EXPECT_EQ(session->platform->Prefs().GetInt("HP_KEY_PALETTE_INDEX", -1), 2);
}

// A colour may be written as a hex string or as an array of numbers, and a particle label is read
// by name into its enum value. The path passed to ReadText serves to name the source in errors,
// since the text itself is passed in.
TEST(PaletteAsset, ReadsFromJsonWithFieldErrors) {
    const auto palette = engine::AssetArchive::ReadText<Palette>(
        R"({"colorConfigs": [{"Label": "Ground", "Color": "#FF000080"}], "fogColor": [0, 0.5, 0, 1],
            "particlePrefabConfigs": [{"Label": "EnemyShotParticle", "ParticlePrefab": "Shot"}]})",
        "palettes/red.json");
    EXPECT_FLOAT_EQ(palette.colorConfigs[0].Color.r, 1.0f);
    EXPECT_EQ(palette.particlePrefabConfigs[0].Label, Bindings::Particles::EnemyShotParticle);
    try {
        engine::AssetArchive::ReadText<Palette>(R"({"floatConfigs": [{"Label": "x", "Value": "high"}]})",
                                                "palettes/bad.json");
        ADD_FAILURE();
    } catch (const engine::AssetError& error) {
        // The path includes the list index, so a bad value can be found in a long list.
        EXPECT_EQ(error.Field(), "floatConfigs[0].Value");
        EXPECT_EQ(error.File(), "palettes/bad.json");
    }
}

} // namespace
