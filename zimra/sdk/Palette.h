#pragma once
// Palette assets (JSON configuration):
//  - PaletteSettings: for each palette label, the shared material (by name,
//    see SharedMaterials) and the material property the label drives;
//  - Palette: colours, textures (image asset paths) and numbers by label,
//    plus the fog colour and the ambient light of the scene.
#include <string>
#include <vector>

#include "engine/assets/AssetArchive.h"
#include "engine/core/Math.h"

#include "zimra/sdk/Bindings.h"

namespace Zimra::Tech {

class PaletteSettings {
public:
    struct MaterialConfig {
        std::string Label;
        // The shared material's name.
        std::string Material;
        std::string ShaderFieldName;
        void Describe(engine::AssetArchive& a) {
            a.Required("Label", Label);
            a.Optional("Material", Material);
            a.Required("ShaderFieldName", ShaderFieldName);
        }
    };

    std::vector<MaterialConfig> colorConfig;
    std::vector<MaterialConfig> textureConfig;
    std::vector<MaterialConfig> floatConfig;

    void Describe(engine::AssetArchive& a) {
        a.Optional("colorConfig", colorConfig);
        a.Optional("textureConfig", textureConfig);
        a.Optional("floatConfig", floatConfig);
    }
};

class Palette {
public:
    struct ColorConfig {
        std::string Label;
        engine::Color Color;
        void Describe(engine::AssetArchive& a) {
            a.Required("Label", Label);
            a.Required("Color", Color);
        }
    };
    struct TextureConfig {
        std::string Label;
        // An image asset path.
        std::string Texture;
        void Describe(engine::AssetArchive& a) {
            a.Required("Label", Label);
            a.Optional("Texture", Texture);
        }
    };
    struct FloatConfig {
        std::string Label;
        float Value = 0;
        void Describe(engine::AssetArchive& a) {
            a.Required("Label", Label);
            a.Required("Value", Value);
        }
    };
    struct ParticlePrefabConfig {
        Bindings::Particles Label = Bindings::Particles::BulletParticle;
        // The effect's object template.
        std::string ParticlePrefab;
        void Describe(engine::AssetArchive& a) {
            a.Required("Label", Label);
            a.Optional("ParticlePrefab", ParticlePrefab);
        }
    };

    std::vector<ColorConfig> colorConfigs;
    std::vector<TextureConfig> textureConfigs;
    std::vector<FloatConfig> floatConfigs;
    std::vector<ParticlePrefabConfig> particlePrefabConfigs;
    engine::Color fogColor;
    engine::Color ambientLightColor;

    void Describe(engine::AssetArchive& a) {
        a.Optional("colorConfigs", colorConfigs);
        a.Optional("textureConfigs", textureConfigs);
        a.Optional("floatConfigs", floatConfigs);
        a.Optional("particlePrefabConfigs", particlePrefabConfigs);
        a.Optional("fogColor", fogColor);
        a.Optional("ambientLightColor", ambientLightColor);
    }
};

} // namespace Zimra::Tech
