/*
 * Keeps the preferences as one JSON object in memory, read from the file at first use. Getters and
 * setters go through `Current`, which reads again when the data folder has changed. Unsaved values
 * are lost with such a change or a `Reset`, so `Save` must come first.
 */
#include "engine/app/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

struct Store {
    Files::Path File;
    nlohmann::json Values = nlohmann::json::object();
    bool HasChanges = false;
};

Store& Cached() {
    static Store store;
    return store;
}

Store Read(const Files::Path& file) {
    Store store{.File = file};
    if (!Files::Exists(file)) {
        return store;
    }
    try {
        // `update` throws for anything but an object, so a file that holds `[1]` counts as damaged
        // too.
        store.Values.update(nlohmann::json::parse(Files::ReadText(file)));
    } catch (const std::exception& error) {
        Log::Warning("Could not load {}: {}", file.string(), error.what());
    }
    return store;
}

Store& Current() {
    if (const Files::Path file = Application::DataFolder() / "Preferences.json"; Cached().File != file) {
        Cached() = Read(file);
    }
    return Cached();
}

nlohmann::json& ValuesToChange() {
    Current().HasChanges = true;
    return Current().Values;
}

}  // namespace

bool Preferences::HasKey(const std::string& key) {
    return Current().Values.contains(key);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    // A missing key gives null, which is no string and so ends in the fallback.
    const nlohmann::json value = Current().Values.value(key, nlohmann::json());
    return value.is_string() ? value.get<std::string>() : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const nlohmann::json value = Current().Values.value(key, nlohmann::json());
    // A stored 3.0 is no integer and gives the fallback.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    ValuesToChange()[key] = value;
}

void Preferences::SetInt(const std::string& key, int value) {
    ValuesToChange()[key] = value;
}

void Preferences::DeleteKey(const std::string& key) {
    ValuesToChange().erase(key);
}

void Preferences::Save() {
    // `Cached`, not `Current`: the values belong in the file they were read from, even if the
    // folder has changed since.
    Store& store = Cached();
    if (!store.HasChanges) {
        return;
    }
    try {
        Files::Replace(store.File, store.Values.dump(2));
        // Cleared only after the write, so a failed save is tried again at the next one.
        store.HasChanges = false;
    } catch (const std::exception& error) {
        Log::Error("Could not save {}: {}", store.File.string(), error.what());
    }
}

void Preferences::Reset() {
    // This leaves an empty path, which differs from the real one, so the next use reads the file.
    Cached() = {};
}

}  // namespace Engine
