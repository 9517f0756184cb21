/*
 * Fills the game's sound slots with clips. Two tables pair a member of GameSoundSlots with a clip
 * name, one for slots that hold a single clip and one for slots that hold several takes.
 * BuildSound walks both tables and fetches each clip through SoundClip, which goes to the shared
 * resources under a key made from the name.
 */
#include "content/sound/sound.h"

#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"

namespace tobbin::content {

namespace {

using Slots = GameSoundSlots;

// Pointers to members let one loop fill differently named slots, so a new single sound needs just
// a row here. Two slots may name the same clip, as HighScoreSting and BeatChaseScoreSFX do with
// "sting".
constexpr std::pair<AudioClipPtr Slots::*, const char*> Singles[] = {
    {&Slots::MainMusic, "music"},
    {&Slots::AmbientNoise, "ambience"},

    {&Slots::MenuForward, "menu_forward"},
    {&Slots::MenuBack, "menu_back"},
    {&Slots::MenuBongoTry, "play"},
    {&Slots::FacebookOpen, "popup"},
    {&Slots::ShopUpgrade, "purchase"},
    {&Slots::StandardUIClick, "click"},
    {&Slots::BackUIClick, "click_back"},
    {&Slots::UIUnlock, "unlock"},
    {&Slots::HighScore, "fanfare"},
    {&Slots::HighScoreSting, "sting"},
    {&Slots::Star, "star"},
    {&Slots::ScoreTally, "tally"},
    {&Slots::ScoreTallyEnd, "tally_end"},
    {&Slots::GameOverTimer, "revive_timer"},
    {&Slots::ChestOpening, "chest_opening"},
    {&Slots::CardFlip, "card_flip"},
    {&Slots::Whoosh, "card_whoosh"},
    {&Slots::FlipPop, "card_pop"},
    {&Slots::CountdownGo, "count_tick"},
    {&Slots::Countdown, "count_go"},

    {&Slots::Flying, "flying"},
    {&Slots::MegaRamp, "ramp"},
    {&Slots::GliderOpen, "glider_open"},
    {&Slots::GliderClose, "glider_close"},
    {&Slots::HelicopterRope, "rope"},
    {&Slots::JetpackSFX, "jetpack"},

    {&Slots::PowerupPickup, "power_up"},
    {&Slots::MagnetOn, "magnet_on"},
    {&Slots::MagnetOff, "magnet_off"},
    {&Slots::PickupChestCard, "chest_card"},
    {&Slots::PickupLetter, "letter"},
    {&Slots::SpellPoof, "poof"},
    {&Slots::HelmetEquip, "board_on"},
    {&Slots::SmashThroughBoostSFX, "boost"},
    {&Slots::SmashThroughExplosionSFX, "explosion"},
    {&Slots::BeatChaseScoreSFX, "sting"},

    {&Slots::WaterSplash, "splash"},
    {&Slots::CarSkid, "tyre_skid"},
    {&Slots::HelmetLost, "board_lost"},
    {&Slots::DeathRocketStart, "rocket_start"},
    {&Slots::DeathRocketHitGround, "rocket_crash"},
};

// Applies to every row of Takes, so raising it calls for another numbered clip for each of those
// names.
constexpr int TakesOfEach = 3;

constexpr std::pair<Slots::Clips Slots::*, const char*> Takes[] = {
    {&Slots::Jumps, "jump"},          {&Slots::Slides, "slide"},          {&Slots::Lands, "land"},
    {&Slots::SkidLands, "skid_land"}, {&Slots::Dodges, "dodge"},          {&Slots::Grinds, "grind"},
    {&Slots::Springs, "spring"},      {&Slots::FemaleMegaRamps, "cheer"}, {&Slots::DefaultHits, "hit"},
    {&Slots::BusHits, "hit_bus"},     {&Slots::WoodHits, "hit_wood"},     {&Slots::SignHits, "hit_sign"},
    {&Slots::EnemyHits, "hit_enemy"}, {&Slots::BusMovings, "bus_moving"}, {&Slots::BusStationarys, "bus_idle"},
};

} // namespace

// For "coin" the resource key is "Sound/coin" and the path is "sound/coin.wav". The loader
// captures the name by reference, so it can be used only while this call lasts.
AudioClipPtr SoundClip(const std::string& name) {
    return Resources::Shared("Sound/" + name, [&] { return LoadAudioClip(name, "sound/" + name + ".wav"); });
}

void BuildSound() {
    Object& object = Object::Create("Sound");
    object.Add<AudioManager>();
    Slots& slots = object.Add<GameAudioController>();
    for (const auto& [slot, name] : Singles) slots.*slot = SoundClip(name);
    for (const auto& [slot, name] : Takes) {
        // Takes are numbered from 1: "jump" asks for jump_1, jump_2 and jump_3, and they are
        // appended in that order.
        for (int take = 1; take <= TakesOfEach; ++take)
            (slots.*slot).push_back(SoundClip(fmt::format("{}_{}", name, take)));
    }
    // This slot is a list too, but its one clip has no number in its name, so it can't be a row of
    // Takes.
    slots.MoneyChings = {SoundClip("coin")};
}

} // namespace tobbin::content
