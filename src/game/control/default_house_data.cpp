/*
 * Copies the house data packed with the game over the saved house file, but logs an error and
 * leaves that file untouched when the resource cannot be loaded.
 */
#include "game/control/default_house_data.h"

#include "engine/resources/resources.h"
#include "game/progression/houses/save_load_json.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tobbin {

std::string WriteDefaultHouseData() {
    const std::optional<std::string> text = Resources::LoadText("JSON/DefaultHouseData");
    if (!text) {
        Log::Error("The default house data is missing from the assets");
        return {};
    }
    Files::WriteOrRetry(SaveLoadJSON::FilePath(), *text);
    return *text;
}

} // namespace tobbin
