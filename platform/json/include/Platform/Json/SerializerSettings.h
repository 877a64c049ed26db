#pragma once

namespace Platform::Json {

// What a writer may vary about the text it produces; what a type's members look like is
// fixed by the type's own conversion (KORVO_JSON_MEMBERS and friends), not by settings.
struct SerializerSettings {
    // Spaces per level; negative writes everything on one line (the writer's default).
    int Indent = -1;

    // The shared settings of saved player data: indented by two spaces.
    static SerializerSettings SavedData() {
        SerializerSettings settings;
        settings.Indent = 2;
        return settings;
    }
};

}  // namespace Platform::Json
