/*
 * Names the resource paths of boards, gliders and characters, and numbers the gliders. The
 * registry walks the Gliders array and makes one entry per path, so a path's index there becomes
 * its position in the registry. The enum gives names to those same positions, and nothing but the
 * matching order ties the two together.
 */
#pragma once

#include <array>
#include <string_view>

namespace tobbin {

/// The positions of the gliders in the model registry.
namespace BMXCharacterBikeIds {
// Values count up from 0 in order, so BMX_BOY_GLIDER is 0 and SANTA_GLIDER is 15, the index of its
// path in Gliders. An id put in the middle shifts the later ones, so the array has to change in
// the same place.
enum : int {
    BMX_BOY_GLIDER,
    BMX_ERIC_GLIDER,
    BMX_GIRL_GLIDER,
    BMX_NINJA_GLIDER,
    BMX_CHEETAH_GLIDER,
    BMX_DAREDEVIL_GLIDER,
    BMX_HIPSTER_GLIDER,
    BMX_ROBOT_GLIDER,
    // Id 8. Its path constant has another name, BMX_LUNETTE_GLIDER, and the two meet by position
    // alone.
    SAM_GLIDER,
    MONKEY_GLIDER,
    MIRELLE_GLIDER,
    TARQUEL_GLIDER,
    WRESTLER_GLIDER,
    SKARVO_GLIDER,
    FOOTBALLER_GLIDER,
    SANTA_GLIDER,
};
} // namespace BMXCharacterBikeIds

/// The resource paths of the models.
namespace BMXBikeCharacterTemplatePaths {
// The boards have no ordering array here as the gliders do, so the number in a resource name,
// which starts at 1, should not be taken for a registry position.
inline constexpr std::string_view DRUMLIN_HOVERBOARD = "Hoverboards/Hoverboard 1";
inline constexpr std::string_view SKATER_GIRL_HOVERBOARD = "Hoverboards/Hoverboard 2";
inline constexpr std::string_view BASKETBALL_HOVERBOARD = "Hoverboards/Hoverboard 3";
inline constexpr std::string_view SURFER_HOVERBOARD = "Hoverboards/Hoverboard 4";
inline constexpr std::string_view BOMBER_GIRL_HOVERBOARD = "Hoverboards/Hoverboard 5";

// The registry sets just the Path of a glider's entry, so the folder and the model's name both
// have to be in the string.
inline constexpr std::string_view BMX_BOY_GLIDER = "Gliders/Handglider_Boy";
inline constexpr std::string_view BMX_ERIC_GLIDER = "Gliders/Handglider_Eric";
inline constexpr std::string_view BMX_GIRL_GLIDER = "Gliders/Handglider_Girl";
inline constexpr std::string_view BMX_NINJA_GLIDER = "Gliders/Handglider_Ninja";
inline constexpr std::string_view BMX_CHEETAH_GLIDER = "Gliders/Handglider_Cheetah";
inline constexpr std::string_view BMX_DAREDEVIL_GLIDER = "Gliders/Handglider_Daredevil";
inline constexpr std::string_view BMX_HIPSTER_GLIDER = "Gliders/Handglider_Hipster";
inline constexpr std::string_view BMX_ROBOT_GLIDER = "Gliders/Handglider_Robot";
// The resource name follows the id, SAM_GLIDER, rather than this constant.
inline constexpr std::string_view BMX_LUNETTE_GLIDER = "Gliders/Handglider_Sam";
inline constexpr std::string_view BMX_MONKEY_GLIDER = "Gliders/Handglider_Monkey";
inline constexpr std::string_view BMX_MIRELLE_GLIDER = "Gliders/Handglider_Mirelle";
inline constexpr std::string_view BMX_TARQUEL_GLIDER = "Gliders/Handglider_Tarquel";
inline constexpr std::string_view BMX_WRESTLER_GLIDER = "Gliders/Handglider_Wrestler";
inline constexpr std::string_view BMX_SKARVO_GLIDER = "Gliders/Handglider_Skarvo";
inline constexpr std::string_view BMX_FOOTBALLER_GLIDER = "Gliders/Handglider_Footballer";
inline constexpr std::string_view BMX_SANTA_GLIDER = "Gliders/Handglider_Santa";

/// By glider id.
inline constexpr std::array Gliders{
    BMX_BOY_GLIDER,      BMX_ERIC_GLIDER,      BMX_GIRL_GLIDER,       BMX_NINJA_GLIDER,
    BMX_CHEETAH_GLIDER,  BMX_DAREDEVIL_GLIDER, BMX_HIPSTER_GLIDER,    BMX_ROBOT_GLIDER,
    BMX_LUNETTE_GLIDER,  BMX_MONKEY_GLIDER,    BMX_MIRELLE_GLIDER,    BMX_TARQUEL_GLIDER,
    BMX_WRESTLER_GLIDER, BMX_SKARVO_GLIDER,    BMX_FOOTBALLER_GLIDER, BMX_SANTA_GLIDER,
};

inline constexpr std::string_view PELLIDOR_1 = "Characters/New Characters/Pellidor 1";
inline constexpr std::string_view PELLIDOR_2 = "Characters/New Characters/Pellidor 2";
inline constexpr std::string_view PELLIDOR_3 = "Characters/New Characters/Pellidor 3";
inline constexpr std::string_view PELLIDOR_4 = "Characters/New Characters/Pellidor 4";
inline constexpr std::string_view PELLIDOR_5 = "Characters/New Characters/Pellidor 5";
inline constexpr std::string_view PELLIDOR_6 = "Characters/New Characters/Pellidor 6";
inline constexpr std::string_view PELLIDOR_7 = "Characters/New Characters/Pellidor 7";
inline constexpr std::string_view PELLIDOR_8 = "Characters/New Characters/Pellidor 8";
} // namespace BMXBikeCharacterTemplatePaths

} // namespace tobbin
