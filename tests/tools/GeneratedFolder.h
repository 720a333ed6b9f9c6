/*
 * Locates the generated folders under one compiled-in root and reads a folder's manifest without
 * throwing on bad JSON.
 */
#pragma once

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

// Where the build wrote the tools' output, and its manifests.
inline std::filesystem::path generatedSounds() { return std::filesystem::path(ENCERRADO_GENERATED_DIR) / "sounds"; }
inline std::filesystem::path generatedRigs() { return std::filesystem::path(ENCERRADO_GENERATED_DIR) / "rigs"; }
inline std::filesystem::path generatedPictures() { return std::filesystem::path(ENCERRADO_GENERATED_DIR) / "pictures"; }
inline std::filesystem::path generatedNavigation() { return std::filesystem::path(ENCERRADO_GENERATED_DIR) / "navigation"; }

inline nlohmann::ordered_json readManifest(const std::filesystem::path& folder) {
    std::ifstream in(folder / "manifest.json");
    if (!in) return nullptr;
    // With exceptions off, malformed text gives a discarded value and a missing file gives null;
    // is_object() is false for both.
    return nlohmann::ordered_json::parse(in, nullptr, false);
}
