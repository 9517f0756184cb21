/*
 * Works out the resource path of an obstacle's model from a table with a row for each kind and a
 * column for each theme. A cell holds a whole path, a bare name, a mark that stands for the City
 * cell, or nothing, and GetMeshResourcePathFromType turns it into a path under one root. A bare
 * name borrows its subfolder from the row's City cell, so that cell shapes the other columns'
 * results too. Only text is built: whether a model exists there isn't checked.
 */
#include "game/editor/objects/model_paths.h"

#include "game/editor/re_settings.h"

#include <fmt/core.h>

#include <array>

namespace tobbin {

namespace {

using ByTheme = std::array<std::string_view, ThemeCount>;

// Indexed by the theme's number, as are the columns of Models, so the two must keep the same
// order. Suburbs is 1 here, and cell 1 of each row is for Suburbs.
constexpr ByTheme ThemeFolders{"City", "Suburbs", "Park", "Subway", "Future", "Wild West", "Islands", "Arctic"};

// Stands for the City cell of the same row: Park has it in the first row, and so gets
// Obstacles/City/Avoid/Bus. No real model may have this name, because the whole cell is compared
// with it.
constexpr std::string_view AsCity = "=";
// Unlike AsCity, this keeps the theme's own folder, and the path stops after the slash. The
// Traffic_Sign row has it for Future, which gives Obstacles/Future/Avoid/.
constexpr std::string_view NoModel;

} // namespace

struct RESettings::ResourceData {
    static constexpr std::string_view ObstaclePath = "Obstacles/";
    // The row number is the value of KXObstacleType, so a new kind needs its row at the same place
    // as its enumerator. Each City cell must have a folder and a subfolder, even where it names no
    // model, as in City/Avoid/, because the bare names in its row depend on them. A row left out
    // at the end would still compile, with empty cells, and looking it up would throw in substr.
    static const ByTheme Models[ObstacleTypeCount];
};

/// By obstacle kind, under ObstaclePath. A bare name lies in its own theme's folder, in the subfolder that the City
/// model is in.
// clang-format off
const ByTheme RESettings::ResourceData::Models[ObstacleTypeCount] = {
    {"City/Avoid/Bus", "Bus", AsCity, AsCity, "Bus_1", "Carriage", "Barrels", "Block"},
    {"City/Avoid/", "Pit_A", "Golf Car A", AsCity, "Bus_2", "Hay_Set_1", "Boxes", "Helicopter"},
    {"City/Avoid/Traffic_Sign", "Speed_Limit_Sign", AsCity, AsCity, NoModel, "Shovel", "Tiki", "Sign"},
    {"City/Avoid/Traffic_Light", "Stop_Sign", AsCity, AsCity, "Robot_1", "TNT_Barrels", "Totem", "Truck_Avoid"},
    {"City/Avoid/Trailer_A", "Trailer_A", AsCity, AsCity, "Sign_1", "Signpost", "Coconuts", "Tunnel_Avoid"},
    {"City/Avoid/Truck_A", "Truck_A 1", AsCity, AsCity, "Sign_2", "Boxes", "Stones", "Sign"},
    {"City/Avoid/Truck_B", "Truck_A 1", AsCity, AsCity, "Sign_3", "Cactus", NoModel, "Sign"},
    {"City/Avoid/Trailer_A", "Truck_C", "City/Avoid/Truck_C", "City/Avoid/Truck_C", "Sign_4", "Wooden_Barrels", NoModel,
     "Sign"},
    {"City/Avoid/City_Stop_Left", "City_Stop_Left", "Golf Car B", "City/Avoid/", "Traffic_Light", "Crate",
     "Island_bridge_A_0", "Sign"},
    {"City/Avoid/City_Stop_Right", "City_Stop_Right", "Magic Bear", "City/Avoid/", "Tree", "Wagon", "Island_bridge_B_0",
     "Sign"},
    {"City/Avoid/", NoModel, "Sign 2", AsCity, "Sign_5", "Fence_Avoid", "Island_bridge_C_0", NoModel},
    {"City/Jump/Car_A", "Car_A", AsCity, AsCity, "Bench", "Hay_Set_2", "Barrel_A", "Box With Fish"},
    {"City/Jump/Car_Taxi", "Car_Taxi", AsCity, AsCity, "Box", "Mine_Cart_Full", "Barrel_B", "Tooth-Walking Sea Horse"},
    {"City/Jump/Hydrant", "Gnome", AsCity, AsCity, "Car_1", "Mine_Cart_Empty", "Boat_Jump", "Sign_Jump"},
    {"City/Jump/Jump_Over_Sign", "Hydrant", AsCity, AsCity, "Car_2", "TNT_Barrel", "Box_A", "Fence_Jump"},
    {"City/Jump/Trash_Box_A", "Jump_Over_Sign", AsCity, AsCity, "Robot_2", "Box", "Box_B", "Tunnel_Jump"},
    {"City/Jump/Trolley_A", "Mail_Box", AsCity, AsCity, "Sign_5", "Fence_Jump", "Cannon", NoModel},
    {"City/Jump/", "Trash_Box_A", "Stand A", AsCity, "Trash_Bin", "Wooden_Barrel", "Chest_A", NoModel},
    {"City/Jump/", NoModel, AsCity, AsCity, NoModel, "Cart_A", "Chest_B", NoModel},
    {"City/Jump/", NoModel, AsCity, AsCity, NoModel, "Well", NoModel, NoModel},
    {"City/Slide/Slide_Under_Sign", "Slide_Under_Sign", AsCity, AsCity, "Slide_Under_Sign", "Fence_Slide", "Boat_Slide",
     "Sign_Slide"},
    {"City/Slide/Slide_Under_Sign_B", "Slide_Under_Sign_B", "Board A", "City/Slide/", NoModel, NoModel, "Hammock",
     "Tunnel_Slide"},
    {"City/Slide/City_Bench", "City_Bench", "City/Slide/", "City/Slide/", NoModel, NoModel, NoModel, NoModel},
    {"City/Jump & Slide/", "Sign_Up_Down_A", AsCity, AsCity, "Tube", "Cart_B", "Fallen_Palm_Tree", "Fallen Tree"},
    {"City/Jump & Slide/", "Sign_Up_Down_B", AsCity, AsCity, "Sign_6", "Fence_Jump_Slide", NoModel, "Sign_Jump_Slide"},
    {"City/Jump & Slide/", NoModel, AsCity, AsCity, NoModel, NoModel, NoModel, "Sign_Jump_slide 2"},
    {"City/Ramp/RoadWork_Long", "RoadWork_Long", AsCity, AsCity, "Road_Poison", "Wagon_Ramp", NoModel, "Ice Ramp"},
    {"City/Ramp/Caravan_Ramp", "Caravan_Ramp", AsCity, AsCity, "Train", NoModel, NoModel, "Truck with Ramp"},
    {"City/Ramp/Trailer_B_Ramp", AsCity, AsCity, AsCity, NoModel, NoModel, NoModel, NoModel},
    {"City/Ramp/Truck_B_Ramp", "Truck_B_Ramp", AsCity, AsCity, NoModel, NoModel, NoModel, NoModel},
    {"City/One Lane/Bus_Stop", "Bus_Stop", AsCity, AsCity, NoModel, "Cart_C", "Flag_Centre", "Hole with Water"},
    {"City/One Lane/", NoModel, "Ice Cream Shop", AsCity, "Bus_Stop", "Cart_D", "Flag_Left", "Truck"},
    {"City/One Lane/", NoModel, AsCity, AsCity, "Market", "Stable", "Flag_Right", "Truck with Plough"},
    {"Park/Grind/Grind Start", "Grind Start", AsCity, "Grind Start", "Grind Start", "Grind Start", "Grind Start",
     "Grind Start"},
    {"Park/Grind/Grind Straight", "Grind Straight", AsCity, "Grind Straight", "Grind Straight", "Grind Straight",
     "Grind Straight", "Grind Straight"},
    {"Park/Grind/Grind Short Left Turn", "Grind Short Left Turn", AsCity, "Grind Short Left Turn",
     "Grind Short Left Turn", "Grind Short Left Turn", "Grind Short Left Turn", "Grind Short Left Turn"},
    {"Park/Grind/Grind Short Right Turn", "Grind Short Right Turn", AsCity, "Grind Short Right Turn",
     "Grind Short Right Turn", "Grind Short Right Turn", "Grind Short Right Turn", "Grind Short Right Turn"},
    {"Park/Grind/Grind Up", "Grind Up", AsCity, "Grind Up", "Grind Up", "Grind Up", "Grind Up", "Grind Up"},
    {"Park/Grind/Grind Upper Straight", "Grind Upper Straight", AsCity, "Grind Upper Straight", "Grind Upper Straight",
     "Grind Upper Straight", "Grind Upper Straight", "Grind Upper Straight"},
    {"Park/Grind/Grind Upper Left Turn", "Grind Upper Left Turn", AsCity, "Grind Upper Left Turn",
     "Grind Upper Left Turn", "Grind Upper Left Turn", "Grind Upper Left Turn", "Grind Upper Left Turn"},
    {"Park/Grind/Grind Upper Right Turn", "Grind Upper Right Turn", AsCity, "Grind Upper Right Turn",
     "Grind Upper Right Turn", "Grind Upper Right Turn", "Grind Upper Right Turn", "Grind Upper Right Turn"},
    {"Park/Grind/Grind Upper Down", "Grind Upper Down", AsCity, "Grind Upper Down", "Grind Upper Down",
     "Grind Upper Down", "Grind Upper Down", "Grind Upper Down"},
    {"Park/Long/Bus_2", AsCity, AsCity, AsCity, "Bus_2", "Bus_2", AsCity, "Bus_2"},
    {"Park/Long/Bus_4", AsCity, AsCity, AsCity, "Bus_4", "Bus_4", AsCity, "Bus_4"},
    {"Park/Long/Bus_6", AsCity, AsCity, AsCity, "Bus_6", "Bus_6", AsCity, "Bus_6"},
    {"Park/Long/Bus_8", AsCity, AsCity, AsCity, "Bus_8", "Bus_8", AsCity, "Bus_8"},
    {"Park/Long/Bus_10", AsCity, AsCity, AsCity, "Bus_10", "Bus_10", AsCity, "Bus_10"},
    {"Park/Long/Bus_12", AsCity, AsCity, AsCity, "Bus_12", "Bus_12", AsCity, "Bus_12"},
    {"City/Scaffold/Scaffold_D", AsCity, AsCity, AsCity, NoModel, NoModel, NoModel, NoModel},
    {"City/Scaffold/Scaffold_C", AsCity, AsCity, AsCity, NoModel, NoModel, NoModel, NoModel},
    {"City/Scaffold/Scaffold_B", AsCity, AsCity, AsCity, NoModel, NoModel, NoModel, NoModel},
    {"City/Scaffold/Scaffold_A", AsCity, AsCity, AsCity, NoModel, NoModel, NoModel, NoModel},
    {"City/Scaffold/Scaffold_E", AsCity, AsCity, AsCity, NoModel, NoModel, NoModel, NoModel},
    {"City/Scaffold/Scaffold_Avoid1", AsCity, AsCity, AsCity, NoModel, NoModel, NoModel, NoModel},
    {"City/Scaffold/Scaffold_Avoid2", AsCity, AsCity, AsCity, NoModel, NoModel, NoModel, NoModel},
    {"City/Avoid/Bus", AsCity, AsCity, AsCity, AsCity, AsCity, AsCity, AsCity},
    {"City/Avoid/Bus", AsCity, AsCity, AsCity, AsCity, AsCity, AsCity, AsCity},
    {"City/Spring/Spring_Platform", AsCity, AsCity, AsCity, AsCity, AsCity, AsCity, AsCity},
    {"City/Tunnel Blocker/Tunnel Block", AsCity, AsCity, "Tunnel Block", "Tunnel Block", "Tunnel Block", "Tunnel Block",
     "Tunnel Block"},
    {"City/Enemy/Enemy", AsCity, AsCity, AsCity, "Enemy", "Enemy", "Enemy", "Enemy"},
    {"City/Slidey/Slidey", AsCity, AsCity, AsCity, AsCity, AsCity, AsCity, AsCity},
};
// clang-format on

std::string GetMeshResourcePathFromType(KXObstacleType type, enCellTheme theme) {
    using Data = RESettings::ResourceData;
    const auto kind = static_cast<std::size_t>(type);
    // A kind outside the table gets the first row's City model, Obstacles/City/Avoid/Bus, whatever
    // the theme. A negative kind is caught too, since the cast turns it into a huge number.
    if (kind >= std::size(Data::Models)) return fmt::format("{}{}", Data::ObstaclePath, Data::Models[0].front());
    const ByTheme& models = Data::Models[kind];
    const std::string_view city = models.front();
    const std::string_view own = models.at(static_cast<std::size_t>(theme));
    // Tested before the cell is read as a name, or the mark itself would end up in the path, as in
    // Obstacles/Subway/Avoid/=. The City cell may name no model: in the second row, Subway gets
    // Obstacles/City/Avoid/.
    if (own == AsCity) return fmt::format("{}{}", Data::ObstaclePath, city);
    // A slash marks a whole path, which may lie in another theme's folder, as the Truck_C cells of
    // Park and Subway do. The City column is settled here at the latest, since each of its cells
    // has a slash.
    if (own.find('/') != std::string_view::npos) return fmt::format("{}{}", Data::ObstaclePath, own);

    // Cuts from the first slash up to the last, keeping the first. In City/Avoid/Bus they are at 4
    // and 10, so six characters are taken: /Avoid. The first folder is dropped, so
    // Park/Grind/Grind Up yields /Grind.
    const std::string_view subfolder = city.substr(city.find('/'), city.rfind('/') - city.find('/'));
    // The subfolder brings its own leading slash, so none is written after the theme. Suburbs,
    // /Avoid and Bus give Obstacles/Suburbs/Avoid/Bus.
    return fmt::format("{}{}{}/{}", Data::ObstaclePath, ThemeFolders.at(static_cast<std::size_t>(theme)), subfolder,
                       own);
}

} // namespace tobbin
